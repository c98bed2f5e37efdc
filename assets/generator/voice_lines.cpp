/*
 * Holds the fixed table that ties the name of each voice file to the words spoken in it and the
 * feeling they are said with. The table is a constant vector that voiceLines builds on its first
 * call and then hands out by reference, so all callers read one shared copy. An entry with no
 * fourth value keeps the default leastSeconds of 0; the dress-up greeting alone sets it, to 2.0.
 */
#include "voice_lines.h"

namespace assets {

// A file name must be kept to the letter, including the space that names such as "GOOD JOB .mp3"
// have before the extension and names such as "NICE SHAMPOO.mp3" do not.
const std::vector<VoiceLine>& voiceLines() {
  // A static inside a function is initialised once, when control first reaches it, so the table is
  // ready even for code that runs before main.
  static const std::vector<VoiceLine> lines = {
      {"Shellora.mp3", "Shellora!", Feeling::Title},
      // spa
      {"SHE NEEDS SPA TREATMENT.mp3", "She needs a spa treatment!", Feeling::Delight},
      {"FIRST APPLY THE MASK .mp3", "First, apply the mask.", Feeling::Ask},
      {"GOOD JOB .mp3", "Good job!", Feeling::Cheer},
      {"SHOWER PLEASE .mp3", "Shower, please!", Feeling::Ask},
      {"WIPE THE FACE .mp3", "Wipe her face.", Feeling::Ask},
      {"DOING GOOD .mp3", "Doing good!", Feeling::Cheer},
      {"WELL DONE .mp3", "Well done!", Feeling::Cheer},
      {"MUCH BETTER .mp3", "Much better!", Feeling::Delight},
      {"FEELING FRESH .mp3", "Feeling fresh!", Feeling::Delight},
      {"FEELING COOL .mp3", "Feeling cool!", Feeling::Delight},
      {"THANKS FOR YOUR HELP .mp3", "Thanks for your help!", Feeling::Delight},
      // hair salon
      {"IT'S TIME FOR THE HAIR TREATMENT.mp3", "It's time for the hair treatment!",
       Feeling::Delight},
      {"NICE SHAMPOO.mp3", "Nice shampoo!", Feeling::Delight},
      {"WIPE IT PROPERLY .mp3", "Wipe my hair properly.", Feeling::Ask},
      {"COOL SHOWER .mp3", "Cool shower!", Feeling::Ask},
      {"COMB IT PROPERLY .mp3", "Comb my hair properly.", Feeling::Ask},
      {"WOW HAIR DRYER .mp3", "Wow, a hair dryer!", Feeling::Delight},
      {"THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", "This haircut looks so beautiful!",
       Feeling::Delight},
      {"TRIM IT CAREFULLY .mp3", "Trim it carefully.", Feeling::Ask},
      {"WOW MY HAIR LOOKS SO BEAUTIFUL .mp3", "Wow! My hair looks so beautiful!", Feeling::Delight},
      {"STRAIGHT HAIR LOOKS SO COOL .mp3", "Straight hair looks so cool!", Feeling::Delight},
      {"I LOVE CURLS .mp3", "I love curls!", Feeling::Delight},
      {"NICE COLOR .mp3", "Nice color!", Feeling::Delight},
      {"USE IT CAREFULLY .mp3", "Use it carefully.", Feeling::Ask},
      // makeup studio: the greeting is cut off after 3.34 s
      {"I WANT TO LOOK BEAUTIFUL CAN YOU HELP FOR MAKE UP .mp3",
       "I want to look beautiful! Can you help me with my makeup?", Feeling::Eager},
      {"COOL .mp3", "So cool!", Feeling::Cheer},
      {"FANTASTIC .mp3", "Fantastic!", Feeling::Cheer},
      {"PERFECT .mp3", "Perfect!", Feeling::Cheer},
      {"SPLENDED .mp3", "Splendid!", Feeling::Cheer},
      {"TERRIFIC .mp3", "Terrific!", Feeling::Cheer},
      {"THAT'S AWESOME .mp3", "That's awesome!", Feeling::Cheer},
      {"THAT'S UNIQUE .mp3", "That's unique!", Feeling::Cheer},
      {"THIS IS AWESOME .mp3", "This is awesome!", Feeling::Cheer},
      {"WOW .mp3", "Wow!", Feeling::Cheer},
      // dress-up wardrobe: the greeting loops for 1.9 s, so the file lasts longer than that and
      // does not start again within it
      {"IT'S TIME FOR DRESS UP.mp3", "It's time for dress up!", Feeling::Ask, 2.0},
      {"10 I LOOK BEAUTIFUL AND LOVE TO SEE MYSELF.mp3",
       "I look beautiful, and I love to see myself!", Feeling::Delight},
  };
  // The reference stays valid until static objects are destroyed at exit, and the vector is const,
  // so pointers to its entries can be kept.
  return lines;
}

}  // namespace assets
