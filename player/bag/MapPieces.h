#pragma once
// The eleven map areas: for each a map piece lies somewhere to be found, and once found its page shows from
// the bag. A piece is known by its number (1 to 11), by its code, which is its key in LOC of the slot file, and
// by the flag of Zudoz that records it. The first eight have a place for their page's button on the hem of
// the bag's backdrop, in a zigzag row, and a colour their piece's ribbon wears.
#include <optional>
#include <string_view>

#include "runtime/video/Video.h"
#include "shell/SlotKeys.h"

class Zudoz;

struct MapPiece {
  double number;
  const shell::NumberKey& code;
  double Zudoz::*flag;
  double page;  // its sub-image of spr_MapBig_Site, and the index of its title
  struct Place {
    double fromViewLeft, fromViewTop;
  };
  std::optional<Place> button;
  std::optional<rt::Color> tint;
};

namespace player {

extern const MapPiece kMapPieces[11];

// The piece of that number, code or page; none for any other.
const MapPiece* mapPieceNumbered(double number);
const MapPiece* mapPieceCoded(std::string_view code);
const MapPiece* mapPieceOnPage(double page);

// His flag for the piece: 1 once he found it; 0 for no piece.
double pieceFlag(const Zudoz& zudoz, const MapPiece* piece);

}  // namespace player
