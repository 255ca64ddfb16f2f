#pragma once
// The texts a room gives the speakers it places, by key: the speaking stones' pages (S1 to S7), the tutorial
// markers' hints (T1 to T6, one page each) and the closing bubble's two pages (End, English whatever the language).
// A placed speaker takes one with its set-up step "text KEY" (rooms/Setup.h).
#include <string_view>

#include "assets/texts/Speech.h"

namespace texts {

struct PlacedText {
  const char* key;
  Speech speech;
};

inline constexpr PlacedText kPlacedTexts[] = {
    // The speaking stones. Every page starts low, near the stone.
    {"S1", say({"##Mind your stamina.", "##Achte auf deine Ausdauer."},  // r_Desert
               {"##Without it,#nothing moves.", "##Ohne sie#regt sich nichts."},
               {"##The old ones#called it Breath.", "##Die Alten#nannten sie Odem."})},
    {"S2", say({"###Seek in the dark.", "###Suche im Dunkeln."},  // r_Desert
               {"##The Primordial Soup#always comes first.", "##Der Urschleim#kommt immer zuerst."})},
    {"S3", say({"#Tap the bag#to look inside.", "#Tippe auf den Beutel,#um hineinzusehen."},  // r_Desert
               {"##This land is full#of riddles and fights.", "##Dieses Land ist voller#Rätsel und Kämpfe."},
               {"##Use the stones.#They stand here to help.", "##Nutze die Steine.#Sie stehen hier, um zu helfen."})},
    {"S4", say({"###The end is...", "###Das Ende ist..."},  // r_Desert2
               {"###...near, and far.", "###...nah und fern."})},
    {"S5", say({"###The wise woman...", "###Die weise Frau..."},  // r_basement
               {"###...she lies.", "###...sie belügt dich."})},
    {"S6", say({"###The key...", "###Der Schlüssel..."},  // r_DS_BackDoor
               {"###...lies in the ruins.", "###...liegt in den Ruinen."})},
    {"S7",
     say({"#Come to the fire.#Father Ash waits there.", "#Komm zum Feuer.#Vater Asche wartet dort."},  // r_TestRoom
         {"##The lighter#needs the fire.", "##Das Feuerzeug#braucht das Feuer."},
         {"###Seek it above.", "###Suche es weiter oben."})},
    // The tutorial markers' hints.
    {"T1", say("Use an empty hand#to talk and to touch.", "Mit leerer Hand#sprichst und berührst du.")},
    {"T2", say("Keep your hearts.#Grow stronger.#Rise again here.",  // r_Desert, r_basement
               "Herzen verwahren.#Stärker werden.#Hier wieder erwachen.")},
    {"T3", say("Devour the hearts!", "Verschlinge die Herzen!")},
    {"T4", say("The green bar is stamina.#Every deed costs some.#Never let it run dry.",
               "Grün ist deine Ausdauer.#Jede Tat kostet davon.#Lass sie nie versiegen.")},
    {"T5", say("Look closely.", "Sieh genau hin.")},          // r_TestRoom
    {"T6", say("Lean in and push.", "Stemm dich dagegen.")},  // r_TestRoom
    // The closing bubble over the ending: the family's words, in English in both languages.
    {"End", say({"#We are counting on you, son.#Find the cure for your mother.",
                 "#We are counting on you, son.#Find the cure for your mother."},
                {"#The road goes on.#Will you walk it again?", "#The road goes on.#Will you walk it again?"})},
};

// The text of a key; nullptr for none.
constexpr const Speech* placedText(std::string_view key) {
  for (const PlacedText& t : kPlacedTexts)
    if (key == t.key) return &t.speech;
  return nullptr;
}

}  // namespace texts
