# Windows: the program is a GUI program that needs nothing but Windows itself. It keeps
# the standard `int main(int, char**)`: MinGW's start-up code calls it in a GUI program
# too; MSVC is told to start there.
set_target_properties(veirosa PROPERTIES WIN32_EXECUTABLE ON)
if(MINGW)
  # The C and C++ runtimes and winpthread linked in, so that only system DLLs are imported.
  target_link_options(veirosa PRIVATE -static -static-libgcc -static-libstdc++)
elseif(MSVC)
  target_link_options(veirosa PRIVATE /ENTRY:mainCRTStartup)
endif()
