// The version resource carried in the executable, in a section of its own so that it can
// be read without running the program:
//   objcopy --dump-section veirosa_version=version.txt veirosa
// The string table lists the ten standard keys; those without a value stay empty.
#include "resources/VersionInfo.h"

#define VEIROSA_STRINGIFY(...) #__VA_ARGS__
#define VEIROSA_TEXT(...) VEIROSA_STRINGIFY(__VA_ARGS__)

[[gnu::used, gnu::section("veirosa_version")]] static const char kVersionResource[] =
    "FileVersion " VEIROSA_TEXT(VEIROSA_FILE_VERSION) "\n"
    "ProductVersion " VEIROSA_TEXT(VEIROSA_PRODUCT_VERSION) "\n"
    "FileFlagsMask 0x3F\n"
    "FileFlags 0\n"
    "FileOS 4\n"
    "FileType 1\n"
    "FileSubtype 0\n"
    "StringFileInfo " VEIROSA_STRING_TABLE "\n"
    "CompanyName=\n"
    "FileDescription=" VEIROSA_FILE_DESCRIPTION "\n"
    "FileVersion=" VEIROSA_FILE_VERSION_TEXT "\n"
    "InternalName=\n"
    "LegalCopyright=\n"
    "LegalTrademarks=\n"
    "OriginalFilename=\n"
    "ProductName=\n"
    "ProductVersion=" VEIROSA_PRODUCT_VERSION_TEXT "\n"
    "Comments=\n"
    "Translation " VEIROSA_TEXT(VEIROSA_TRANSLATION) "\n";
