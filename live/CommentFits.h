#pragma once
// What the viewers' chat lines talk about, so the column only says what fits the stream. Every
// line of the chat asset may carry tags (the asset's "Fits": line -> tags); a line fits when
// every tag it carries is on offer, and an untagged line fits any stream. The items on the table
// offer tags: "food" for anything edible, its kind by its bite sound ("chicken", "noodle",
// "drink", "crunchy", "snack", "sweet", "icecream"), her reaction to it by its emotion ("spicy",
// "sour", "happy", ...) and the words of its name ("ColaBottle" offers "cola" and "bottle"; a
// cooked dish also offers "cooked" and the words of its ingredients, "sauce_0_honey" gives
// "sauce" and "honey"). A sealed box offers only "food" and "box", keeping what is inside secret.
#include "core/EmotionType.h"

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using CommentTags = std::set<std::string>;
// Chat line -> what it names.
using CommentFitsMap = std::map<std::string, std::vector<std::string>>;

namespace comment_fits {

// The words of a name, lower case: split at capitals, digits, '_', '-' and spaces
// ("IceCreamCup" -> ice, cream, cup; "meat_1_shrimp" -> meat, shrimp).
void AddNameWords(std::string_view name, CommentTags& out);
// The kind of food a bite sound belongs to (nothing for a plain bite or an opened box).
void AddSoundTags(SoundType sound, CommentTags& out);
// Her reaction, by the emotion's name ("Spicy" -> "spicy"); nothing for None.
void AddEmotionTags(EmotionType emotion, CommentTags& out);

// Every tag of the line is on offer (an untagged line always fits).
bool Fits(const std::vector<std::string>& lineTags, const CommentTags& onOffer);

// The "Fits" of a chat asset. A tag is a short lower-case word; an entry that is not a line
// with a list of such words is skipped with a warning. A missing asset or no "Fits" gives none.
CommentFitsMap Load(const std::string& path);

} // namespace comment_fits
