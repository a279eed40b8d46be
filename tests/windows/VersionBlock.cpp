/*
 * Decodes a version resource in two passes. Reader first turns the bytes into a tree of Nodes,
 * checking each node's length against its parent's end; DecodeVersionBlock then checks the root
 * and copies the parts it knows into the VersionBlock. The first failure writes its reason to the
 * caller's problem string and ends the decoding.
 */
#include "tests/windows/VersionBlock.h"

#include <algorithm>

#include "tests/support/Utf16Text.h"

namespace {

// One node of the tree: wLength, wValueLength, wType, the key, the value, the children;
// each part starts on a 32-bit boundary.
struct Node {
  std::string key;
  std::vector<unsigned char> value;
  bool text = false;
  std::vector<Node> children;
};

// Keeps references to the bytes and the problem string, so both must outlive it.
class Reader {
 public:
  Reader(const std::vector<unsigned char>& bytes, std::string& problem) : bytes_(bytes), problem_(problem) {}

  // Reads the node at start, which must be a multiple of 4, and its children recursively. limit is
  // the parent's end and may not exceed the size of the bytes. length receives the node's own
  // length without the padding after it, which the caller adds to find the next sibling.
  bool ReadNode(std::size_t start, std::size_t limit, Node& node, std::size_t& length) {
    if (start + 6 > limit) return Fail("a node is cut short");
    length = Word(start);
    const std::size_t valueLength = Word(start + 2);
    node.text = Word(start + 4) == 1;
    // The minimum of 6 also guarantees that the loop over children advances.
    if (length < 6 || start + length > limit) return Fail("a node's length runs past its parent");
    const std::size_t end = start + length;

    std::u16string key;
    std::size_t at = start + 6;
    for (; at + 2 <= end && Word(at) != 0; at += 2) key += static_cast<char16_t>(Word(at));
    if (at + 2 > end) return Fail("a key has no end");
    node.key = Utf8FromUtf16(key);
    // Skips the terminating zero and the padding: the root's 15-character key ends at 6 + 30 = 36,
    // so its value starts at Aligned(38) = 40.
    at = Aligned(at + 2);

    // Text values count 16-bit characters, binary ones bytes.
    const std::size_t valueBytes = std::min(node.text ? 2 * valueLength : valueLength, end > at ? end - at : 0);
    // Alignment can carry at past the end of a node without a value; min keeps the range inside
    // the node, and it is then empty.
    node.value.assign(bytes_.begin() + static_cast<std::ptrdiff_t>(std::min(at, end)),
                      bytes_.begin() + static_cast<std::ptrdiff_t>(std::min(at, end) + valueBytes));
    at = Aligned(at + valueBytes);

    while (at < end) {
      Node child;
      std::size_t childLength = 0;
      if (!ReadNode(at, end, child, childLength)) return false;
      node.children.push_back(std::move(child));
      at = Aligned(at + childLength);
    }
    return true;
  }

  // Stops at the first zero character, so terminator and padding stay out of the text; an odd last
  // byte is ignored.
  static std::string Text(const std::vector<unsigned char>& value) {
    std::u16string text;
    for (std::size_t i = 0; i + 1 < value.size(); i += 2) {
      const auto c = static_cast<char16_t>(value[i] | value[i + 1] << 8);
      if (c == 0) break;
      text += c;
    }
    return Utf8FromUtf16(text);
  }

 private:
  // Little-endian and without a bounds check: callers make sure that at + 2 is within the bytes.
  std::size_t Word(std::size_t at) const { return bytes_[at] | static_cast<std::size_t>(bytes_[at + 1]) << 8; }
  static std::size_t Aligned(std::size_t at) { return (at + 3) & ~static_cast<std::size_t>(3); }
  bool Fail(const char* why) {
    problem_ = why;
    return false;
  }

  const std::vector<unsigned char>& bytes_;
  std::string& problem_;
};

std::uint32_t Dword(const std::vector<unsigned char>& bytes, std::size_t at) {
  // The top byte is widened to unsigned first, as shifting it as an int could reach the sign bit.
  return bytes[at] | bytes[at + 1] << 8 | bytes[at + 2] << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

}  // namespace

bool DecodeVersionBlock(const std::vector<unsigned char>& bytes, VersionBlock& block, std::string& problem) {
  Reader reader(bytes, problem);
  Node root;
  std::size_t length = 0;
  if (!reader.ReadNode(0, bytes.size(), root, length)) return false;
  if (root.key != "VS_VERSION_INFO") {
    problem = "the root is \"" + root.key + "\", not VS_VERSION_INFO";
    return false;
  }
  // 13 fields of 4 bytes make 52; the Dword calls below rely on this size.
  if (root.value.size() != 4 * kFixedFields) {
    problem = "the fixed part has " + std::to_string(root.value.size()) + " bytes, not 52";
    return false;
  }
  // Assigned only after the checks, so a failed decode leaves the caller's block as it was.
  block = VersionBlock{};
  for (std::size_t i = 0; i < kFixedFields; ++i) block.fixed.push_back(Dword(root.value, 4 * i));

  for (const Node& child : root.children) {
    if (child.key == "StringFileInfo") {
      for (const Node& table : child.children) {
        block.stringTables.push_back(table.key);
        // Later tables add only their names, which lets a caller notice them without mixing their
        // strings into the first table's.
        if (block.stringTables.size() > 1) continue;
        for (const Node& entry : table.children) block.strings.emplace_back(entry.key, Reader::Text(entry.value));
      }
    } else if (child.key == "VarFileInfo") {
      for (const Node& variable : child.children)
        if (variable.key == "Translation")
          for (std::size_t i = 0; i + 1 < variable.value.size(); i += 2)
            block.translation.push_back(static_cast<std::uint16_t>(variable.value[i] | variable.value[i + 1] << 8));
    }
  }
  return true;
}
