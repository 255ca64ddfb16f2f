#pragma once
// The family's letters, one for each time the journey begins: whoever writes, someone at home is ill and the
// medicine waits in the fortress to the north. "##" leaves an empty line between paragraphs.
#include "assets/texts/Bilingual.h"

namespace texts {

inline constexpr Bilingual kFamilyLetters[] = {
    // From the father: the mother is ill.
    {"My dear son,##Do not linger in the desert. Hurry across the sand, always to the north.##The wise old woman "
     "says the medicine lies in the fortress.##Your mother grows weaker every day. She asks for you.##With "
     "love,#Your father",
     "Mein lieber Sohn,##verweile nicht in der Wüste. Eile über den Sand, immer nach Norden.##Die weise alte Frau "
     "sagt: Die Arznei liegt in der Festung.##Deine Mutter wird jeden Tag schwächer. Sie fragt nach dir.##In "
     "Liebe,#dein Vater"},
    // From the mother: the sister is ill.
    {"My child,##I know you are tired. But hurry across the desert once more and go north.##The wise old woman says "
     "the medicine lies in the fortress, as before.##This time it is your sister. She has stopped singing, and her "
     "fever stays.##I wait at the door every evening.#Your mother",
     "Mein Kind,##ich weiß, du bist müde. Doch eile noch einmal durch die Wüste nach Norden.##Die weise alte Frau "
     "sagt, die Arznei liegt in der Festung, wie damals.##Diesmal ist es deine Schwester. Sie singt nicht mehr, ihr "
     "Fieber bleibt.##Jeden Abend warte ich an der Tür.#Deine Mutter"},
    // From the sister, by her name: the grandfather is ill.
    {"Dear brother,##There is no time to rest. Run across the desert, go north!##The wise old woman swears the "
     "medicine is in the fortress. She is never wrong.##Grandfather cannot leave his bed. He tells your old stories "
     "to the wall.##Hurry, we miss you!#Mira",
     "Lieber Bruder,##keine Zeit zum Ausruhen! Lauf durch die Wüste, nach Norden!##Die weise alte Frau schwört, die "
     "Arznei ist in der Festung. Sie irrt sich nie.##Großvater kommt nicht mehr aus dem Bett. Er erzählt der Wand "
     "deine Geschichten.##Beeil dich, wir vermissen dich!#Mira"},
    // From the grandfather: the father is ill, and the medicine lies beneath the fortress.
    {"My grandson,##These old paws shake as I write. Cross the desert quickly and keep to the north.##The wise old "
     "woman says the medicine lies beneath the fortress this time.##Your father has fallen ill. He is too proud to "
     "say so, but I see it.##Walk swiftly, walk safely.#Your grandfather",
     "Mein Enkel,##meine alten Pfoten zittern. Durchquere rasch die Wüste, nach Norden.##Die weise alte Frau sagt, "
     "die Arznei liegt diesmal unter der Festung.##Dein Vater ist krank. Er ist zu stolz, es zu sagen, aber ich sehe "
     "es.##Geh schnell, geh sicher.#Dein Großvater"},
    // From all of them: his own heart is sick with sorrow.
    {"Dear boy,##You have been away so often that the house has learned to be quiet.##Now your own heart is sick "
     "with sorrow, and no herb of ours can heal it.##Your destiny lies in the fortress. We always knew. Go north, "
     "and do not look back.##Farewell.#Your family",
     "Lieber Junge,##du warst so oft fort, dass das Haus gelernt hat, still zu sein.##Nun ist dein eigenes Herz "
     "krank vor Kummer, und kein Kraut von uns heilt es.##Dein Schicksal liegt in der Festung. Wir wussten es "
     "immer. Geh nach Norden.##Lebe wohl.#Deine Familie"},
};

}  // namespace texts
