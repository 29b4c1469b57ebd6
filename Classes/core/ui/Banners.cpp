/*
 * Looks up achievement captions in a fixed table and moves a banner into view and out again. The
 * two functions share no state.
 */
#include "core/ui/Banners.h"

#include <algorithm>
#include <span>

namespace quillo {

namespace {

struct Caption {
    std::string_view id;
    std::string_view text;
};

// Counts the leading entries that make up the career's set, NOVICE to WORD_PRO. A new career
// caption must go in before THE_STREAK and raise this number, or the last career entry drops out
// of the set.
constexpr std::size_t CareerCaptions = 14;

// The career's come first.
constexpr Caption Captions[] = {
    {"NOVICE", "FIRST PUZZLE COMPLETED"},
    {"SPRINT", "10 PUZZLES COMPLETED"},
    {"WORD_HUNTER", "100 PUZZLES COMPLETED"},
    {"HALF_MARATHON_PLAYAR", "250 PUZZLES COMPLETED"},
    {"MARATHON_PLAYAR", "500 PUZZLES COMPLETED"},
    {"LANGUAGE_CHAMP", "1000 PUZZLE COMPLETED"},
    {"PERFECT_COMPLETE", "3 PUZZLES COMPLETED WITHOUT WRONG ATTEMPT"},
    {"MULTI_LINGUIST", "5 PUZZLES COMPLETED IN 3 LANGUAGE"},
    {"WORD_WIZARD", "5 PUZZLES COMPLETED WITHOUT HINT"},
    {"RECORD_BREAKER", "20 PUZZLES SOLVED UNDER 30 SEC"},
    {"LOTTERY_WINNER", "WON JACKPOT"},
    {"ZORBIX_DIGGER", "1500 ZORBIX COLLECTED"},
    {"THE_SEEKER", "5 TIMES HELP TAKEN"},
    {"WORD_PRO", "REACH 25 XP LEVEL"},
    {"THE_STREAK", "PLAYED 1 HOUR"},
    {"HUSTLER", "PLAYED 3 HOURS"},
    {"CHALLENGE_SPRINT", "PLAYED 2 MINUTES IN A SESSION"},
    {"FIRE_BREATHER", "CLEARED 12 WORDS IN A SESSION"},
    {"DETECTIVE", "CLEARED 100 WORDS"},
    {"SCORE_HUNTER", "GET SCORE 50 IN A SESSION"},
    {"SCORE_SCAVENGER", "GET TOTAL SCORE 500"},
    {"ZORBIX_SCAVENGER", "1000 ZORBIXS COLLECTED IN CHALLENGE"},
    {"ZORBIX_MINT", "50 ZORBIXS COLLECTED IN A SESSION"},
    {"LONG_DISTANCE", "PLAYED 1 HOUR IN CHALLENGE"},
};

} // namespace

std::string_view achievementCaption(std::string_view id, CaptionSet among)
{
    const auto captions = std::span(Captions).first(among == CaptionSet::All ? std::size(Captions) : CareerCaptions);
    const auto found = std::ranges::find(captions, id, &Caption::id);
    // For example, THE_STREAK gives "PLAYED 1 HOUR" among All, but nothing among Career, whose
    // span ends one entry earlier. The view points at a literal, so the caller may keep it.
    return found == captions.end() ? std::string_view() : found->text;
}

void dropAndReturn(Node& banner)
{
    constexpr float Period = 0.85;
    // Both moves aim at places worked out from this one: a banner 100 high that starts at y 900
    // drops to 800 and ends at 1000. Call it only at rest, since a second call in mid-flight would
    // take the passing position as the start.
    const Vec2 start = banner.getPosition();
    const Vec2 height{0, banner.getContentSize().height};
    banner.runAction(act::sequence({
        act::easeElasticIn(act::moveTo(0.5, start - height), Period),
        act::delay(2),
        act::easeElasticOut(act::moveTo(0.5, start + height), Period),
    }));
}

} // namespace quillo
