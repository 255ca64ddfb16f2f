/*
 * Holds the prince's lines as a dialogue table, looked up by a count like the gate keeper's but
 * without pools: every row carries one fixed speech, so the same count gives the same words. The
 * number of pages follows from the `say` overload each row calls, two for the second row and three
 * for the others. No row names a voice, so all keep the default Voice::None.
 */
#pragma once
// What the prince says, one entry a meeting, in the order of his place in the series.
#include "assets/texts/Speech.h"

namespace texts {

// Each row has `from` equal to `to` and holds just one count, 1 to 8 without a gap, so a count of
// 3 finds the question about the parents and nothing else. As no rows overlap, their order does
// not affect the lookup. Counts of 0 or of 9 and more have no row. A further entry needs its own
// number in both fields.
inline constexpr DialogueRow kPrinceSays[] = {
    {1,
     1,
     {say(
         {"#You found me again!#Oh, how wonderful!", "#Du hast mich wiedergefunden!#Wie wunderbar!"},
         {"#You saved me once more.#Thank you.", "#Du hast mich schon wieder#gerettet. Danke."},
         {"#All my love is yours.#Find me again, will you?", "#All meine Liebe gehört dir.#Findest du mich wieder?"})}},
    {2,
     2,
     {say({"##Do you like me?", "##Magst du mich?"},
          {"#How kind of you.#Here, let us share a heart.", "#Wie lieb von dir.#Komm, teilen wir ein Herz."})}},
    {3,
     3,
     {say({"##Why did you come?", "##Warum bist du gekommen?"}, {"##Let me guess...", "##Lass mich raten..."},
          {"#It is about your parents,#isn't it?", "#Es geht um deine Eltern,#nicht wahr?"})}},
    {4,
     4,
     {say({"##You stole my heart.", "##Du hast mein Herz gestohlen."}, {"##Don't deny it.", "##Leugne es nicht."},
          {"#I saw it happen#the moment you came in.", "#Ich habe es gesehen,#als du hereinkamst."})}},
    {5,
     5,
     {say({"##I know what you want.", "##Ich weiß, was du willst."},
          {"#You listened to the stones#too long. Nasty, mumbling things.",
           "#Du hast zu lange auf die Steine#gehört. Garstige Murmler."},
          {"##Do you love me?", "##Liebst du mich?"})}},
    {6,
     6,
     {say({"#I had a little pet.#It grew so fast.", "#Ich hatte ein kleines Tier.#Es wuchs so schnell."},
          {"##Now it is evil.", "##Jetzt ist es böse."},
          {"#Kill it for me.#If you love me.", "#Töte es für mich.#Wenn du mich liebst."})}},
    {7,
     7,
     {say({"#Now I know#you love me.", "#Jetzt weiß ich,#dass du mich liebst."},
          {"#All those creatures...#you killed them so well.", "#All die Kreaturen...#du hast sie so gut getötet."},
          {"#I need their hearts,#you see.", "#Ich brauche ihre Herzen,#weißt du."})}},
    {8,
     8,
     {say({"##See that one there?", "##Siehst du den dort?"},
          {"#He came close to the truth.#Then he died.", "#Er kam der Wahrheit nah.#Dann starb er."},
          {"#So will you, if you#do not love me.", "#So wie du, wenn du#mich nicht liebst."})}},
};

}  // namespace texts
