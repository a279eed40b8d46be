// The version resource (VS_VERSIONINFO) of a Windows program, decoded.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct VersionBlock {
  // VS_FIXEDFILEINFO, in its order.
  std::vector<std::uint32_t> fixed;
  // StringFileInfo: the tables' names ("041604E4") and the first table's keys and values
  // in their order, as UTF-8.
  std::vector<std::string> stringTables;
  std::vector<std::pair<std::string, std::string>> strings;
  // VarFileInfo's Translation: language and code page pairs.
  std::vector<std::uint16_t> translation;
};

// False, with the reason in `problem`, when the bytes are no well-formed version resource.
bool DecodeVersionBlock(const std::vector<unsigned char>& bytes, VersionBlock& block, std::string& problem);

// The fields of VS_FIXEDFILEINFO, as indices into VersionBlock::fixed.
enum FixedField {
  kSignature, kStructVersion, kFileVersionMs, kFileVersionLs, kProductVersionMs, kProductVersionLs,
  kFileFlagsMask, kFileFlags, kFileOs, kFileType, kFileSubtype, kFileDateMs, kFileDateLs, kFixedFields
};
