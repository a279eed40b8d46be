// The contract between the program and its page: what the program calls of the page
// (platform/web/js/contract.js, which hands it to the page's window, js/window.js), and the
// events the page queues for the program, taken one at a time as a desktop message loop
// takes its messages. The numbers on both sides are these: the program hands them over as
// it attaches the page.
#pragma once

class TForm;

struct PageEvent {
  enum Kind { Key = 1, Command = 2, Resize = 3, BoxClosed = 4, Close = 5, Redraw = 6, ContextRestored = 7 };
  int kind;
  int numbers[2];  // Key: the character; Command: the item; Resize: the client size
};

extern "C" {
// Sets up the panel's listeners and takes the event kinds and the context steps' failure
// codes (platform/web/ErrorCodes.h) by name; later calls do nothing but take them again.
void veirosa_page_attach(int key, int command, int resize, int boxClosed, int close, int redraw, int contextRestored,
                         int noDeviceContext, int noWebGl, int webGlRefused, int contextLost, int noDrawingProgram);
void veirosa_page_set_caption(const char* caption);
// One row per item, "LEVEL\tCOMMAND\tCAPTION\n": level 0 for the bar, command 0 for
// separators and items that open a menu.
void veirosa_page_set_menu(const char* rows);
// The buttons for the keys on devices without a keyboard: one row per button,
// "KEY\tCAPTION\n", KEY the character it types.
void veirosa_page_set_key_buttons(const char* rows);
void veirosa_page_set_outer_size(int width, int height);
void veirosa_page_set_client_size(int width, int height);
int veirosa_page_outer_width();
int veirosa_page_outer_height();
int veirosa_page_client_width();
int veirosa_page_client_height();
int veirosa_page_viewport_width();
int veirosa_page_viewport_height();
// Shows or hides the panel; shown, the drawing area takes the focus.
void veirosa_page_show(int visible);
void veirosa_page_close_menus();
void veirosa_page_show_box(const char* title, const char* text, int error);
// Waits, without blocking the browser, for the next thing the user did: returns its kind
// and writes its two numbers to `numbers`.
int veirosa_page_wait_event(int* numbers);
// The program has ended: the panel gives way to a notice with a way to start again.
void veirosa_page_ended();
}

// Waits for the next event; while it waits the browser goes on (the call stack is saved).
PageEvent NextPageEvent();
// Hands the form what its window gets also while a box is open: a resize of the panel (one
// resize event when the client size changed), a blank drawing buffer to draw again (a new
// density), the WebGL context given back. False for any other event.
bool HandleWindowEvent(TForm& form, const PageEvent& event);
