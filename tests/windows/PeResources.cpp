/*
 * Turns wrestool's text listing into PeResource records, narrows them by type, and fetches one
 * resource's bytes by handing its listed type, name and language back to wrestool. The exit status
 * is not examined here, so callers judge a run by the number of resources and their contents.
 */
#include "tests/windows/PeResources.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "tests/support/WindowsBuilds.h"

namespace {

std::string Wrestool() { return Tool(VEIROSA_WRESTOOL, "icoutils"); }

// The value of "--field=value" in a line of `wrestool -l`, unquoted.
std::string Field(const std::string& line, const std::string& field) {
  const std::string prefix = "--" + field + "=";
  const size_t start = line.find(prefix);
  if (start == std::string::npos) return "";
  std::string value = line.substr(start + prefix.size());
  // find gives npos when the field is the last on the line; min then keeps the whole rest.
  value.resize(std::min(value.find(' '), value.size()));
  // The size check keeps a single quote character from counting as both opening and closing quote.
  if (value.size() >= 2 && value.front() == '\'' && value.back() == '\'') value = value.substr(1, value.size() - 2);
  return value;
}

int Number(const std::string& text) {
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  // "14" gives 14; "14x" and an empty field give -1, which no ResourceType uses.
  return text.empty() || *end != '\0' ? -1 : static_cast<int>(value);
}

}  // namespace

std::vector<PeResource> ListResources(const std::string& program) {
  std::vector<PeResource> resources;
  std::istringstream lines(RunCommand(Wrestool() + " -l " + Quoted(program) + " 2>/dev/null").output);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("--type=", 0) == 0)
      resources.push_back({Number(Field(line, "type")), Field(line, "name"), Number(Field(line, "language"))});
  return resources;
}

std::vector<PeResource> ResourcesOfType(const std::vector<PeResource>& resources, int type) {
  std::vector<PeResource> found;
  for (const PeResource& resource : resources)
    if (resource.type == type) found.push_back(resource);
  return found;
}

std::vector<unsigned char> RawResource(const std::string& program, const PeResource& resource) {
  // Error output is dropped so that no message mixes with the resource's bytes.
  const CommandResult extracted =
      RunCommand(Wrestool() + " -x --raw --type=" + std::to_string(resource.type) + " --name=" + Quoted(resource.name) +
                 " --language=" + std::to_string(resource.language) + " " + Quoted(program) + " 2>/dev/null");
  return {extracted.output.begin(), extracted.output.end()};
}
