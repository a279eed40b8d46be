/*
 * Forwards the text to the modal box, with an empty title while no application object exists.
 */
#include "platform/ShowMessage.h"

#include "platform/Application.h"
#include "platform/MessageBox.h"

void ShowMessage(const std::string& text) {
  ShowMessageBox(Application ? Application->Title() : std::string(), text, MessageBoxIcon::Plain);
}
