// The texts of the information boxes. Lines break at a carriage return alone.
#pragma once

#include <string>

struct GroupMember {
  const char* registration;  // six digits
  const char* name;
};

extern const GroupMember kGroupMembers[2];

std::string KeyManualText();
std::string GroupMembersText();
