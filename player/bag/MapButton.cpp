/*
 * Turns a piece's number into a page, and the page into a place and a picture. While the bag is
 * open and Zudoz's flag for the piece is 1, onFrame derives the page from the number; onEndFrame
 * and onDrawOverlay then look up the row of kMapPieces by that page.
 */
#include "player/bag/MapButton.h"

#include "assets/texts/Bag.h"
#include "player/Zudoz.h"
#include "player/bag/Bag.h"
#include "player/bag/MapPieces.h"
#include "runtime/core/Draw.h"
#include "runtime/core/Reals.h"
#include "runtime/core/World.h"

RT_REGISTER(MapButton)

namespace {
constexpr double kPageX = 200, kPageY = 240, kTitleY = 80;
}  // namespace

MapButton::MapButton() {
  sprite = rt::sprite("spr_MapButton");
  depth = player::kOnTabDepth;
}

void MapButton::onCreate() {
  myrealName = 1;
  active = 0;
  i = 0;
}

// At most one page shows.
void MapButton::onTapReleased() {
  if (rt::realEq(active, 0)) {
    // Clearing comes first because the loop reaches this button too: the other way round, its own
    // page would close at once.
    rt::each<MapButton>([](MapButton& b) { b.active = 0; });
    active = 1;
  } else if (rt::realEq(active, 1)) {
    active = 0;
  }
}

void MapButton::onFrame() {
  const Zudoz* z = rt::first<Zudoz>();
  if (!player::bagOpen() || !z || !rt::realEq(player::pieceFlag(*z, player::mapPieceNumbered(myrealName)), 1)) {
    destroy();
    return;
  }
  // Derived anew every frame, so a number set after onCreate still counts: number 4 gives page 3.
  i = myrealName - 1;
}

void MapButton::onEndFrame() {
  const MapPiece* piece = player::mapPieceOnPage(i);
  // Pieces 9 to 11 have no place, so their button's position is left as it was.
  if (!piece || !piece->button) return;
  const rt::View& view = rt::world().view();
  x = view.x + piece->button->fromViewLeft;
  y = view.y + piece->button->fromViewTop;
}

// A page of no row shows nothing.
void MapButton::onDrawOverlay() {
  if (!rt::realEq(active, 1)) return;
  const MapPiece* piece = player::mapPieceOnPage(i);
  if (!piece) return;
  static const rt::Sprite* const pages = rt::sprite("spr_MapBig_Site");
  rt::drawSprite(pages, piece->page, kPageX, kPageY);
  const std::string& title = texts::kMapTitles[static_cast<std::size_t>(piece->page)];
  if (!title.empty())
    rt::drawText(kPageX, kTitleY, title, {.font = "font3", .halign = rt::HAlign::Center, .color = rt::kWhite});
}
