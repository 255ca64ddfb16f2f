/*
 * Holds the one table that ties a map piece's number, code, flag and page together, with lookups
 * by three of these. Each lookup returns a pointer into the table or null, and pieceFlag accepts
 * that null, so the calls can be nested without a check between them.
 */
#include "player/bag/MapPieces.h"

#include "player/Zudoz.h"
#include "runtime/core/Reals.h"

namespace player {

namespace {
using Place = MapPiece::Place;
namespace key = shell::key;
constexpr rt::Color rgb(std::uint32_t hex) { return rt::Color::rgb(hex); }
}  // namespace

// The page must stay one less than the number, since MapButton computes it that way instead of
// reading it here. Map_Pickup takes the first row as its default.
const MapPiece kMapPieces[11] = {
    {1, key::pieceDS, &Zudoz::dS, 0, Place{340, 240}, rgb(0xFFFF00)},
    {2, key::piecePSH, &Zudoz::psH, 1, Place{390, 250}, rgb(0x008080)},
    {3, key::pieceCC, &Zudoz::cC, 2, Place{440, 240}, rgb(0x808080)},
    {4, key::pieceOR, &Zudoz::oR, 3, Place{490, 250}, rgb(0xC0C0C0)},
    {5, key::pieceRO, &Zudoz::roO, 4, Place{540, 240}, rgb(0xFF00FF)},
    {6, key::pieceUSP, &Zudoz::uSP, 5, Place{590, 250}, rgb(0x008000)},
    {7, key::pieceOVG, &Zudoz::oVG, 6, Place{640, 240}, rgb(0x0000FF)},
    {8, key::pieceMW, &Zudoz::mW, 7, Place{690, 250}, rgb(0xFFFFFF)},
    {9, key::pieceSC, &Zudoz::sC, 8, std::nullopt, std::nullopt},
    {10, key::pieceIH, &Zudoz::iH, 9, std::nullopt, std::nullopt},
    {11, key::pieceMV, &Zudoz::mV, 10, std::nullopt, std::nullopt},
};

const MapPiece* mapPieceNumbered(double number) {
  for (const MapPiece& piece : kMapPieces)
    if (rt::realEq(piece.number, number)) return &piece;
  return nullptr;
}

const MapPiece* mapPieceCoded(std::string_view code) {
  for (const MapPiece& piece : kMapPieces)
    if (piece.code.name == code) return &piece;
  return nullptr;
}

const MapPiece* mapPieceOnPage(double page) {
  for (const MapPiece& piece : kMapPieces)
    if (rt::realEq(piece.page, page)) return &piece;
  return nullptr;
}

// Number 12, for example, finds no row and gives 0, which makes a MapButton end itself.
double pieceFlag(const Zudoz& zudoz, const MapPiece* piece) { return piece ? zudoz.*piece->flag : 0; }

}  // namespace player
