/*
 * Builds the information boxes' texts from literals and a fixed table of two members, returning a
 * new string on each call.
 */
#include "controls/MessageTexts.h"

namespace {
constexpr char CR = '\r';
}

const GroupMember kGroupMembers[2] = {
    {"981204", "Ana Beatriz Moreira Lopes"},
    {"981377", "Rafael Augusto Pinheiro Dias"},
};

std::string KeyManualText() {
  return std::string("Para Rotacionar o objeto, pressione as teclas:") + CR + CR +
         "X: Rotaciona o objeto em torno do eixo X;" + CR +
         "Y: Rotaciona o objeto em torno do eixo Y;" + CR +
         "Z: Rotaciona o objeto em torno do eixo Z;";
}

std::string GroupMembersText() {
  std::string text = std::string("Componentes do grupo:") + CR + CR;
  for (size_t i = 0; i < std::size(kGroupMembers); ++i) {
    // The break goes before each entry except the first, so two members give one break and none
    // trails.
    if (i > 0) text += CR;
    text += std::string(kGroupMembers[i].registration) + " - " + kGroupMembers[i].name;
  }
  return text;
}
