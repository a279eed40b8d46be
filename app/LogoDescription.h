#pragma once

class TForm1;

// Applies the stored description of the main window: properties, menu, event bindings.
void LoadLogoDescription(TForm1& form);
