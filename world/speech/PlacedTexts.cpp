/*
 * Checks by run-time type whether a placed object can take a text, and writes the pages into its
 * fields. textProblem needs just the type, so a mismatch can be reported without an instance;
 * giveText repeats none of its page checks and leaves an instance of another type untouched.
 */
#include "world/speech/PlacedTexts.h"

#include "assets/texts/Speech.h"
#include "world/speech/Attention.h"
#include "world/speech/Dialogue.h"
#include "world/speech/Speakstone.h"
#include "world/speech/SpeechBubble.h"

namespace speech {

std::string textProblem(const rt::TypeInfo& type, const texts::Speech& text) {
  if (type.isA(Attention::typeInfo()))
    return text.pages == 1 ? "" : "a tutorial marker shows one page, and the text has " + std::to_string(text.pages);
  if (type.isA(Speakstone::typeInfo()) || type.isA(SpeechBubble::typeInfo())) return "";
  return type.name() + " speaks no text";
}

void giveText(rt::Instance& inst, const texts::Speech& text) {
  if (inst.is<Speakstone>()) {
    Speakstone& stone = static_cast<Speakstone&>(inst);
    stone.myText1 = text.page[0].english;
    stone.myText2 = text.page[1].english;
    stone.myText3 = text.page[2].english;
    stone.myText1G = text.page[0].german;
    stone.myText2G = text.page[1].german;
    stone.myText3G = text.page[2].german;
    // Speakstone and SpeechBubble reset their page number in onCreate (to 1 and 2), so the text
    // has to be given after that.
    stone.myTextNumberMax = text.pages;
  } else if (inst.is<Attention>()) {
    Attention& marker = static_cast<Attention&>(inst);
    marker.hasText = 1;
    marker.myText1 = text.page[0].english;
    marker.myTextG = text.page[0].german;
  } else if (inst.is<SpeechBubble>()) {
    static_cast<SpeechBubble&>(inst).takePages(text, Tongue::English);
  }
}

}  // namespace speech
