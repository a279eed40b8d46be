# Windows: the program is a GUI program that needs nothing but Windows itself. It keeps
# the standard `int main(int, char**)`: MinGW's start-up code calls it in a GUI program
# too; MSVC is told to start there.
set_target_properties(veirosa PROPERTIES WIN32_EXECUTABLE ON)
if(MINGW)
  # The C and C++ runtimes and winpthread linked in, so that only system DLLs are imported.
  target_link_options(veirosa PRIVATE -static -static-libgcc -static-libstdc++)
  # Sections at page boundaries in the file as in memory: Wine then maps the program from
  # the file and reads only the pages it touches, where it copies a program with the
  # linker's default 512-byte alignment into memory whole (0.16 MiB more resident).
  target_link_options(veirosa PRIVATE -Wl,--file-alignment,4096)
elseif(MSVC)
  target_link_options(veirosa PRIVATE /ENTRY:mainCRTStartup)
endif()
