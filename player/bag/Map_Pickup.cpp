#include "player/bag/Map_Pickup.h"

#include "player/Zudoz.h"
#include "player/bag/MapPieces.h"
#include "player/pickups/Hearts.h"
#include "player/pickups/PickupRules.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"
#include "shell/SlotFile.h"

RT_REGISTER(Map_Pickup)

namespace {
constexpr double kHeartBelow = 40;
}  // namespace

void Map_Pickup::describe(rt::TypeBuilder<Map_Pickup>& t) {
  RT_FIELDS(t, myName, myrealName);
  t.collision(&Map_Pickup::touched);
}

Map_Pickup::Map_Pickup() { sprite = rt::sprite("spr_Map_Pickup"); }

void Map_Pickup::onCreate() {
  pickups::placeMarker(*this);
  myName = std::string(player::kMapPieces[0].code.name);
  myrealName = player::kMapPieces[0].number;
}

// A code of no piece never matches.
void Map_Pickup::onFrame() {
  const Zudoz* z = rt::first<Zudoz>();
  if (!z || !rt::realEq(player::pieceFlag(*z, player::mapPieceCoded(myName)), 1)) return;
  destroy();
  rt::create<Heart_1>(x, y + kHeartBelow);
}

// The file keeps only the codes of the table: a piece of another code is taken and records nothing. Its flag
// is what the file holds once written, as a file that cannot be read keeps nothing.
void Map_Pickup::touched(Zudoz& zudoz) {
  pickups::playFoundItem();
  const MapPiece* coded = player::mapPieceCoded(myName);
  const MapPiece* numbered = player::mapPieceNumbered(myrealName);
  if (coded) {
    shell::SlotFile file(pickups::activeSlot());
    file.write(coded->code, 1);
    if (numbered) zudoz.*numbered->flag = file.read(coded->code);
  }
  destroy();
}

void Map_Pickup::onDraw() {
  drawSelf();
  const MapPiece* piece = player::mapPieceNumbered(myrealName);
  if (!piece || !piece->tint) return;
  static const rt::Sprite* const ribbon = rt::sprite("spr_Map_PU");
  rt::drawSprite(ribbon, 0, x, y, {.tint = *piece->tint});
}
