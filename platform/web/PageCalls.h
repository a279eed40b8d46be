// What the C++ side asks of the page (platform/web/js/page.js): the panel that stands
// for the main window, its menu bar, the boxes, and the queue of what the user did.
#pragma once

extern "C" {
// Sets up the panel's listeners; later calls do nothing.
void veirosa_page_attach();
void veirosa_page_set_caption(const char* caption);
// One row per item, "LEVEL\tCOMMAND\tCAPTION\n": level 0 for the bar, command 0 for
// separators and items that open a menu.
void veirosa_page_set_menu(const char* rows);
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
