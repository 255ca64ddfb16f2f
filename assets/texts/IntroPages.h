/*
 * Keeps the introduction as constant pairs of text, with no state and no logic of its own.
 * `Bilingual::in` turns a page into the string for the current language: `in(1)` gives the German,
 * any other value the English. The order of the array is the order of the story, from the errand
 * through the walk, the green valley and the monolith to the sight of the fortress.
 */
#pragma once
// The five intro pages: how the journey began, one paragraph each.
#include "assets/texts/Bilingual.h"

namespace texts {

// Adjacent literals join into one string, so the space that ends a piece keeps two words apart at
// the seam. The comma between the English and the German matters as much: without it both would
// join into `english`, and `german` would be left null. No text here holds a "#", so the
// paragraphs carry no line breaks of their own.
inline constexpr Bilingual kIntroPages[] = {
    {"His family sent him away to a distant land, far beyond anything he knew. The errand was a dangerous one. "
     "No one said it aloud, but they all knew he might never return.",
     "Seine Familie schickte ihn fort in ein fernes Land, weit hinter alles, was er kannte. Der Auftrag war "
     "gefährlich. Niemand sprach es aus, doch alle wussten, dass er vielleicht nie zurückkehren würde."},
    {"For weeks he walked over hills and mountains, and his rations grew smaller every day. Then one morning the "
     "path fell away beneath his paws. Far below, under a merciless sun, lay a hot and barren desert.",
     "Wochenlang wanderte er über Hügel und Berge, und sein Proviant wurde mit jedem Tag knapper. Eines Morgens "
     "fiel der Pfad vor seinen Pfoten steil ab. Tief unten, unter einer gnadenlosen Sonne, lag eine heiße, karge "
     "Wüste."},
    {"In the last green valley he filled his water bags to the brim and drank until he could drink no more. Then "
     "he pulled his straps tight and went down into the heat. He was ready for the desert.",
     "Im letzten grünen Tal füllte er seine Wasserschläuche bis zum Rand und trank, bis er nicht mehr konnte. "
     "Dann zog er die Riemen fest und stieg hinab in die Hitze. Er war bereit für die Wüste."},
    {"In the middle of the sand stood a giant monolith of dead rock. From afar it had looked like a pebble on the "
     "horizon. Up close it swallowed half the sky. No bird circled it, and nothing grew on its stone.",
     "Mitten im Sand stand ein riesiger Monolith aus totem Gestein. Aus der Ferne hatte er wie ein Kiesel am "
     "Horizont ausgesehen. Aus der Nähe verschluckte er den halben Himmel. Kein Vogel umkreiste ihn, und nichts "
     "wuchs auf seinem Stein."},
    {"A wise man in a small house at the foot of the rock had told him to climb it, and he had climbed it without "
     "asking why. From the top he saw the fortress, far away to the north. Now he knew his goal.",
     "Ein weiser Mann in einem kleinen Haus am Fuß des Felsens hatte ihm geraten, ihn zu erklimmen, und er war "
     "hinaufgestiegen, ohne nach dem Grund zu fragen. Vom Gipfel aus sah er die Festung, weit im Norden. Nun "
     "kannte er sein Ziel."},
};

}  // namespace texts
