/* A 32-bit Windows tool for the tests: prints, as four hexadecimal digits, the x87 control
   word of the thread that owns the first top-level window whose title begins with the
   argument. The thread is suspended while its context is read. */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <string.h>
#include <windows.h>

struct Search {
  const char* prefix;
  HWND found;
};

static BOOL CALLBACK MatchTitle(HWND window, LPARAM data) {
  struct Search* search = (struct Search*)data;
  char title[256];
  if (GetWindowTextA(window, title, sizeof title) > 0 && strncmp(title, search->prefix, strlen(search->prefix)) == 0) {
    search->found = window;
    return FALSE;
  }
  return TRUE;
}

int main(int argc, char** argv) {
  struct Search search = {argc > 1 ? argv[1] : "", NULL};
  HANDLE thread;
  CONTEXT context;
  BOOL read;
  if (argc != 2) {
    fputs("usage: control-word-probe TITLE-PREFIX\n", stderr);
    return 2;
  }
  EnumWindows(MatchTitle, (LPARAM)&search);
  if (!search.found) {
    fprintf(stderr, "no window titled \"%s...\"\n", search.prefix);
    return 1;
  }
  thread = OpenThread(THREAD_GET_CONTEXT | THREAD_SUSPEND_RESUME, FALSE,
                      GetWindowThreadProcessId(search.found, NULL));
  if (!thread || SuspendThread(thread) == (DWORD)-1) {
    fprintf(stderr, "cannot stop the window's thread (error %lu)\n", GetLastError());
    return 1;
  }
  memset(&context, 0, sizeof context);
  context.ContextFlags = CONTEXT_FLOATING_POINT | CONTEXT_EXTENDED_REGISTERS;
  read = GetThreadContext(thread, &context);
  ResumeThread(thread);
  CloseHandle(thread);
  if (!read) {
    fprintf(stderr, "cannot read the window's thread's context (error %lu)\n", GetLastError());
    return 1;
  }
  _setmode(_fileno(stdout), _O_BINARY); /* one \n, as on Linux */
  /* The FXSAVE image begins with the control word; older saves fill only FloatSave. */
  if ((context.ContextFlags & CONTEXT_EXTENDED_REGISTERS) == CONTEXT_EXTENDED_REGISTERS)
    printf("%02X%02X\n", context.ExtendedRegisters[1], context.ExtendedRegisters[0]);
  else
    printf("%04lX\n", context.FloatSave.ControlWord & 0xFFFF);
  return 0;
}
