#pragma once
// Synthesised babble for the characters: not words, but speech-like syllables made from a line's letters, so
// that a line always sounds the same and different lines sound different.
//
// A buzz at the voice's pitch goes through three band-pass filters that move between the formants of the
// line's vowels; consonants are bursts and hisses of filtered noise, nasals and liquids voiced sounds of their
// own. English and German differ in pitch, melody and rhythm: English higher, with a wider melody and long
// stressed against short unstressed syllables; German lower, flatter and more even, with harder consonants and
// a catch before a word that starts with a vowel.
#include <string>
#include <vector>

namespace rt::voice {

enum class Language { English, German };

struct Line {
  std::string text;  // UTF-8; its letters choose the sounds, and , . ! ? the pauses and the melody
  Language language = Language::English;
  double pitch = 1;  // the speaker: a factor on the language's voice (a child about 1.6, a giant about 0.6)
  double speed = 1;  // a factor on the syllable rate
};

// Unnormalised; ends in silence.
std::vector<float> render(const Line& line);

}  // namespace rt::voice
