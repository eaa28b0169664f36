/*
 * Holds the constant table that links the name of an air profile to the designations its
 * formations bear. The rows are views of the arrays and own no text, so the arrays must last as
 * long as the table. airDiv_c::DeriveAllowedProfiles searches an AOG's name for these texts.
 */
#include "game/air/aog/designations.h"

namespace qv {
namespace {

using Text = std::u16string_view;

constexpr Text kSovietFighter[] = {u" IAD", u" IAK", u" GIAD", u" GIAK", u" SAD"};
// The leading blank is part of the match: u" BAD" is not found in a name that ends in u" GBAD".
constexpr Text kSovietBomber[] = {u" BAD", u" BAK", u" GBAD", u" GBAK", u" SAD"};
constexpr Text kSovietGroundAttack[] = {u" ShAD", u" ShAK", u" GShAD", u" GShAK", u" SAD"};
constexpr Text kSovietBiplane[] = {u" NBAD"};
constexpr Text kSovietLongRange[] = {u" DBAD",  u" DBAK",  u" GDBAD",  u" GDBAK",
                                     u" AD DD", u" AK DD", u" GAD DD", u" GAK DD"};
constexpr Text kGermanSingleEngine[] = {u"JG ", u"StG ", u"SG ", u"KG(J) ", u"NJG "};
constexpr Text kGermanMultiEngine[] = {u"ZG ", u"StG ", u"SKG ", u"StG ", u"NJG ", u"NSGr "};
constexpr Text kGermanLightBomber[] = {u"StG ", u"SG ", u"NSGr "};
constexpr Text kGermanMediumBomber[] = {u"KG "};
constexpr Text kGermanRecon[] = {u"NAGr ", u"Koluft ", u"FAGr "};
constexpr Text kGermanBiplane[] = {u"NSGr "};
constexpr Text kGermanTransport[] = {u"TG "};

// A text may stand in several rows, and a name that contains it then allows each of those
// profiles: u" SAD" allows fighters, bombers and ground attack.
constexpr AirGroupDesignations kDesignations[] = {
    {"SOV Fighter", kSovietFighter},
    {"SOV Bomber", kSovietBomber},
    {"SOV Ground Attack", kSovietGroundAttack},
    {"SOV Biplane Bomber", kSovietBiplane},
    {"SOV Long-Range Bomber", kSovietLongRange},
    {"GE S-E Fighter", kGermanSingleEngine},
    {"GE M-E Fighter", kGermanMultiEngine},
    {"GE Light Bomber", kGermanLightBomber},
    {"GE Medium Bomber", kGermanMediumBomber},
    {"GE Tac Recon", kGermanRecon},
    {"GE Strat Recon", kGermanRecon},
    {"GE Biplane Bomber", kGermanBiplane},
    {"GE Transport", kGermanTransport},
};

}  // namespace

constinit const std::span<const AirGroupDesignations> gAirGroupDesignations = kDesignations;

}  // namespace qv
