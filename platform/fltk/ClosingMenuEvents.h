// Input that arrives while a menu is closing.
#pragma once

// FLTK 1.3 hides a finished menu at once but keeps its grab until it has handled every
// event already waiting; a close request among them is dropped and typed keys go to the
// closed menu. Holds such events back and queues them again once the grab is gone, so
// a key typed or a close asked for right after Esc closes a menu is not lost.
void KeepEventsPastClosingMenus();
