/*
 * Builds the keeper's lines as constant data in two steps: small pools of Choice come first, then
 * two dialogue tables, kTalks for words and kHits for blows, whose rows either hold a fixed speech
 * or point at a pool through `among`. A count selects the row, the row leads to a speech or a
 * pool, and a pool entry may lead on to another pool. The spans in `among` do not own their
 * arrays, so each pool is a namespace-level constant that lives as long as the program, and it has
 * to be declared above the pool or table that names it.
 */
#pragma once
// The gate keeper's words: what she says when she is talked to and when she is struck, by the count of both (which
// starts at the slot's deaths), and the one word her remains have left.
#include "assets/texts/Speech.h"

namespace texts {
namespace keeper {

// Short dismissals, each pool picked from evenly.
inline constexpr Choice kShooing[] = {
    {say("##Go away.", "##Geh weg.")},
    {say("##Leave me be.", "##Lass mich in Ruhe.")},
    {say("##Not now.", "##Nicht jetzt.")},
};
// Two rarer answers, kept in a pool of their own so that together they weigh no more than one
// ordinary dismissal in kShooingOrMore.
inline constexpr Choice kNameOrDoom[] = {
    {say("#My name? Didovuzudo.#Not that it matters.", "#Mein Name? Didovuzudo.#Nicht, dass es wichtig wäre.")},
    {say("##You will never#reach the end.", "##Das Ende wirst du#nie erreichen.")},
};
// With an even pick among four, each dismissal comes up 1 time in 4, and the last entry leads on
// to kNameOrDoom, whose two lines get 1/4 x 1/2 = 1/8 each. The first three entries are copied
// from kShooing by index, so a line added to kShooing is not heard until it is listed here too.
inline constexpr Choice kShooingOrMore[] = {kShooing[0], kShooing[1], kShooing[2], {.among = kNameOrDoom}};
// Serves two rows of kTalks, 13 to 19 and 21, on both sides of the plea for coins at 20; a change
// here is heard in both.
inline constexpr Choice kWaving[] = {
    {say("##Shoo.", "##Husch.")},
    {say("##Enough.", "##Genug.")},
    {say("##Off with you.", "##Fort mit dir.")},
};
// For talks 23 to 29, seven counts with three lines, so repeats are certain within the run.
inline constexpr Choice kTiring[] = {
    {say("##Still here?", "##Immer noch da?")},
    {say("##Go on. Inside.", "##Los. Hinein.")},
    {say("##Not you again.", "##Nicht du schon wieder.")},
};
// For talks 31 to 37, after the remark about the sword at 30.
inline constexpr Choice kWeary[] = {
    {say("##I am busy.", "##Ich habe zu tun.")},
    {say("##Leave it.", "##Lass es.")},
    {say("##Why me?", "##Warum ich?")},
};
// A single Choice and not an array, so a row or a pool takes it by value, without `among`. It is
// still a speech of one page, whose text is three dots, not an empty one. Talks 39 to 55 and 61 to
// 65 use it, and so does kLaments.
inline constexpr Choice kSilence = {say("##...", "##...")};

// The rows cover the counts 1 to 67 without gap or overlap; a count of 68 or more is in none of
// them. To put a special line inside a span, split the span as 13 to 19, 20 and 21 do, or place
// the single row above it, since the first match wins. Only the first row names a voice.
inline constexpr DialogueRow kTalks[] = {
    {1,
     1,
     {say({"#Oh. You again?", "#Oh. Du schon wieder?"}, {"#Don't stare at me like that.#You know what to do.",
                                                         "#Starr mich nicht so an.#Du weißt, was zu tun ist."})},
     Voice::MagicFormula},
    {2,
     2,
     {say("#Go in. The answers wait#at the top of the tower.", "#Geh hinein. Die Antworten#warten oben im Turm.")}},
    {3,
     3,
     {say("#Go inside now. Stop wasting#your time down here.",
          "#Geh endlich hinein. Vertu#hier unten nicht deine Zeit.")}},
    {4,
     4,
     {say({"#You want a long speech?#A grand beginning?", "#Du willst eine lange Rede?#Einen großen Anfang?"},
          {"#Fine. Here is your task:#find the prince.", "#Bitte. Hier dein Auftrag:#Finde den Prinzen."},
          {"##There. Happy now?", "##So. Zufrieden?"})}},
    {5, 11, {.among = kShooingOrMore}},
    {12,
     12,
     {say({"#You are getting on#my nerves already.", "#Du gehst mir jetzt schon#auf die Nerven."},
          {"##We will meet again.", "##Wir sehen uns wieder."}, {"##Soon enough.", "##Früh genug."})}},
    {13, 19, {.among = kWaving}},
    {20, 20, {say("#Spare an old woman#a coin or two?", "#Ein, zwei Münzen#für eine alte Frau?")}},
    {21, 21, {.among = kWaving}},
    {22,
     22,
     {say({"#You want to stay longer?", "#Du willst noch bleiben?"},
          {"#Don't you know you pay#by the minute?", "#Weißt du nicht, dass du#pro Minute zahlst?"},
          {"##For this game, I mean.", "##Für dieses Spiel, meine ich."})}},
    {23, 29, {.among = kTiring}},
    {30,
     30,
     {say({"##I am glad we talk.", "##Schön, dass wir reden."},
          {"#Now imagine#you had a sword.", "#Stell dir vor,#du hättest ein Schwert."},
          {"##To hurt things with.", "##Um Dingen wehzutun."})}},
    {31, 37, {.among = kWeary}},
    {38,
     38,
     {say({"##You are patient.", "##Du bist geduldig."}, {"##And you say nothing.", "##Und du schweigst."},
          {"#I like pilgrims#like you.", "#Solche Pilger#mag ich."})}},
    {39, 55, kSilence},
    {56, 56, {say({"##...", "##..."}, {"#Greet the stone for me,#will you?", "#Grüß mir den Stein,#ja?"})}},
    {57,
     57,
     {say({"#The medicine#for your mother?", "#Die Medizin#für deine Mutter?"},
          {"##I do not know.", "##Ich weiß es nicht."}, {"##You must be brave.", "##Du musst tapfer sein."})}},
    {58,
     58,
     {say({"#Where the medicine is?", "#Wo die Medizin ist?"}, {"##I have no idea.", "##Keine Ahnung."},
          {"#Somewhere inside,#I suppose.", "#Irgendwo da drinnen,#nehme ich an."})}},
    {59, 59, {say("#Go and look for#someone else.", "#Such dir doch#jemand anderen.")}},
    {60, 60, {say("##Ask the stones.", "##Frag die Steine.")}},
    {61, 65, kSilence},
    {66,
     66,
     {say({"##Love?", "##Liebe?"}, {"##Family? A home?", "##Familie? Ein Zuhause?"},
          {"#Or something#more physical?", "#Oder etwas#Handfesteres?"})}},
    {67,
     67,
     {say({"#I was young once.#And pretty, they said.", "#Ich war einmal jung.#Und hübsch, sagte man."},
          {"##Then the war came.", "##Dann kam der Krieg."},
          {"#I came here to find a cure.#For myself.", "#Ich kam her, um Heilung#zu finden. Für mich."})}},
};

// The laments of her many wounds, picked in three steps.
inline constexpr Choice kDarkening[] = {
    {say("#The light...#it is going dark.", "#Das Licht...#es wird dunkel.")},
    {say("##My life... fading.", "##Mein Leben... schwindet.")},
    {say("##Too much pain.", "##Zu viel Schmerz.")},
    {say("##A thousand thorns...", "##Tausend Dornen...")},
};
// The second step of the laments. The first entry opens the third step, so each line of kDarkening
// gets 1/6 x 1/4 = 1/24 of the picks made here, against 1/6 for each of the others. The `true` on
// the cough marks the one coughing line of the laments; the empty braces before it leave `among`
// empty.
inline constexpr Choice kSuffering[] = {
    {.among = kDarkening},
    {say("##Is this all?", "##War das alles?")},
    {say("##*cough*", "##*hust*"), {}, true},
    {say("##*sigh*", "##*seufz*")},
    {say("##*spits blood*", "##*spuckt Blut*")},
    {say("##*shivers*", "##*zittert*")},
};
// The other second step, with five plain speeches and nothing deeper, so each gets 1/5 of the
// picks that land here.
inline constexpr Choice kReproach[] = {
    {say("##*whimpers*", "##*wimmert*")},
    {say("##Go on...", "##Mach nur weiter...")},
    {say("#You will see#where this leads.", "#Du wirst sehen,#wohin das führt.")},
    {say("##Think of your mother.", "##Denk an deine Mutter.")},
    {say("#What would your#father say?", "#Was würde dein#Vater sagen?")},
};
// The first step, picked evenly among six. A direct entry such as "No!" comes up 1 time in 6, a
// reproach 1/6 x 1/5 = 1/30, the cough 1/6 x 1/6 = 1/36 and a line of kDarkening 1/6 x 1/6 x 1/4 =
// 1/144. An entry added here makes all the deeper lines rarer.
inline constexpr Choice kLaments[] = {
    kSilence,
    {say("##No!", "##Nein!")},
    {say("##ARGH!", "##ARGH!")},
    {say("##Uff...", "##Uff...")},
    {.among = kSuffering},
    {.among = kReproach},
};
// For blows 5 to 17, the longest run of hits before the laments begin.
inline constexpr Choice kStruckAgain[] = {
    {say("##Ouch!", "##Autsch!")},
    {say("##Stop it!", "##Hör auf!")},
    {say("##Go away!", "##Geh weg!")},
};
// Used at blow 19 alone, so one of the three is heard at that count.
inline constexpr Choice kDriven[] = {
    {say("##Leave!", "##Verschwinde!")},
    {say("##Enough!", "##Genug!")},
    {say("##Get out!", "##Raus!")},
};
// Used at blow 21 alone: one tip is picked there, and the other is not given at that count.
inline constexpr Choice kTips[] = {
    {say("#At least mind#your stamina.", "#Achte wenigstens#auf deine Ausdauer.")},
    {say("#Hearts are your life#and your growing.", "#Herzen sind dein Leben#und deine Erfahrung.")},
};

// The order of rows matters here. The single rows for 55, 66, 77 and 82 lie within 23 to 91 and
// must stay above that row: a count of 55 stops at its own row, while 56 falls through to the
// laments. Below them, the wide row would hide them. Its closing `true` ties the cough sound in
// English to the coughing line. No row holds 93 to 96, 98 or anything above 99, so a lookup there
// finds nothing.
inline constexpr DialogueRow kHits[] = {
    {1, 1, {say("#Ow! You?#Back again?", "#Au! Du?#Schon wieder?")}},
    {2, 2, {say("##It was not my fault!", "##Es war nicht meine Schuld!")}},
    {3, 3, {say("#Go inside#and try again!", "#Geh hinein und#versuch es noch einmal!")}},
    {4,
     4,
     {say({"##You want to kill me?", "##Willst du mich töten?"}, {"##Then go on.", "##Dann nur zu."},
          {"##I am bleeding already.", "##Ich blute ja schon."})}},
    {5, 17, {.among = kStruckAgain}},
    {18,
     18,
     {say({"#Go after the highest#of them all.", "#Geh dem Höchsten#von allen nach."},
          {"#Feast on every heart#you find.", "#Verschlinge jedes Herz,#das du findest."},
          {"#And see what comes#of it. Soon.", "#Und sieh, was bald#daraus wird."})}},
    {19, 19, {.among = kDriven}},
    {20, 20, {say("#Have you no heart#in your chest?", "#Hast du kein Herz#in der Brust?")}},
    {21, 21, {.among = kTips}},
    {22,
     22,
     {say({"##You want me dead?", "##Du willst mich tot sehen?"},
          {"#If I got a coin#for every stab...", "#Bekäme ich für jeden Stich#eine Münze..."},
          {"#Well. That is#another story.", "#Nun. Das ist eine#andere Geschichte."})}},
    {55,
     55,
     {say({"##Do I deserve this?", "##Habe ich das verdient?"},
          {"#Mother of the Dunes,#stay with me.", "#Mutter der Dünen,#bleib bei mir."})}},
    {66, 66, {say({"#You came to help,#you say?", "#Du bist gekommen,#um zu helfen?"}, {"##Liar.", "##Lügner."})}},
    {77,
     77,
     {say({"#The medicine...#it lies to the south.", "#Die Medizin...#sie liegt im Süden."},
          {"##There it is.", "##Dort ist sie."})}},
    {82, 82, {say({"##The war...", "##Der Krieg..."}, {"##...changed everything.", "##...hat alles verändert."})}},
    {23, 91, {.among = kLaments}, Voice::Cough, true},
    {92,
     92,
     {say({"#I have told you#all I know.", "#Ich habe dir alles gesagt,#was ich weiß."},
          {"##Please...", "##Bitte..."})}},
    {97, 97, {say("#This may be#my last warning.", "#Das ist vielleicht#meine letzte Warnung.")}},
    {99, 99, {say("##As you wish.", "##Wie du willst.")}, Voice::Dying},
};

// Her remains, in either language.
inline constexpr Speech kRemains = say("##Dead.", "##Dead.");

}  // namespace keeper
}  // namespace texts
