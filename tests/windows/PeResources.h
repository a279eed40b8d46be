// The resources of a Windows program, read with wrestool (icoutils).
#pragma once

#include <string>
#include <vector>

struct PeResource {
  int type = -1;  // RT_ICON 3, RT_GROUP_ICON 14, RT_VERSION 16, RT_MANIFEST 24; -1 for a named type
  std::string name;
  int language = -1;
};

std::vector<PeResource> ListResources(const std::string& program);
// Every resource of the type.
std::vector<PeResource> ResourcesOfType(const std::vector<PeResource>& resources, int type);
// The resource's bytes as stored.
std::vector<unsigned char> RawResource(const std::string& program, const PeResource& resource);
