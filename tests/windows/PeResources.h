// The resources of a Windows program, read with wrestool (icoutils).
#pragma once

#include <string>
#include <vector>

// The numbered resource types the program carries (RT_ICON, RT_GROUP_ICON, RT_VERSION,
// RT_MANIFEST).
namespace ResourceType {
constexpr int kIcon = 3, kGroupIcon = 14, kVersion = 16, kManifest = 24;
}

struct PeResource {
  int type = -1;  // a ResourceType; -1 for a named type
  std::string name;
  int language = -1;
};

std::vector<PeResource> ListResources(const std::string& program);
// Every resource of the type.
std::vector<PeResource> ResourcesOfType(const std::vector<PeResource>& resources, int type);
// The resource's bytes as stored.
std::vector<unsigned char> RawResource(const std::string& program, const PeResource& resource);
