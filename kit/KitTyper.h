#pragma once
// The enumerations and event types the kit's classes share. The
// enumerations live in a namespace that Qt knows, so forms store them by name
// (Art = rtInd); their values are also brought into the global namespace,
// where the kit's code and its users name them.

#include <QObject>
#include <cstdint>
#include <functional>

namespace Kit {
Q_NAMESPACE

// Frame kind: flat rings, raised, sunk, ridged.
enum TRammeType : std::uint8_t { rtIngen, rtUd, rtInd, rtRiflet };
Q_ENUM_NS(TRammeType)

// Kind of one ring: light top-left and shadow bottom-right, the reverse, flat.
enum TRammeRetning : std::uint8_t { rrUd, rrInd, rrIngen };
Q_ENUM_NS(TRammeRetning)

// Carried by a frame for its owner; the kit reads neither.
enum TRetning : std::uint8_t { reLodret, reVandret, reBegge, reIngen };
Q_ENUM_NS(TRetning)
enum TKlikType : std::uint8_t { ktLodret, ktVandret, ktBegge, ktIndre, ktAlle, ktIngen };
Q_ENUM_NS(TKlikType)

enum TAlignVandret : std::uint8_t { tvCenter, tvVenstre, tvHojre };
Q_ENUM_NS(TAlignVandret)
enum TAlignLodret : std::uint8_t { tlCenter, tlOppe, tlNede };
Q_ENUM_NS(TAlignLodret)
// Text kind of a field state: plain, relief with the depth copy up-left or down-right.
enum TTekstType : std::uint8_t { ttNormal, ttUd, ttInd };
Q_ENUM_NS(TTekstType)

// Along the bottom edge, along the right edge.
enum TOrientering : std::uint8_t { orVandret, orLodret };
Q_ENUM_NS(TOrientering)
enum TRulBarType : std::uint8_t { rbSelvDef, rbType1, rbType2, rbType3, rbType4, rbType5, rbType6, rbType7 };
Q_ENUM_NS(TRulBarType)

// How a field's image is chosen from the image list (TFeltBit).
enum TBitType : std::uint8_t { btIngen, btSimpel, btDual, btTrio, btUnikTrio, btUnikSimpel, btUnikDual, btAniOver };
Q_ENUM_NS(TBitType)

// What a bitmap grid's animation redraws: nothing, the hovered field, all fields.
enum TTimerTYpe : std::uint8_t { ttIngen, ttOver, ttKonstant };
Q_ENUM_NS(TTimerTYpe)

}  // namespace Kit

using Kit::TAlignLodret;
using Kit::TBitType;
using Kit::TTimerTYpe;
using Kit::TAlignVandret;
using Kit::TKlikType;
using Kit::TOrientering;
using Kit::TRammeRetning;
using Kit::TRammeType;
using Kit::TRetning;
using Kit::TRulBarType;
using Kit::TTekstType;
using enum Kit::TAlignLodret;
using enum Kit::TAlignVandret;
using enum Kit::TBitType;
using enum Kit::TTimerTYpe;
using enum Kit::TKlikType;
using enum Kit::TOrientering;
using enum Kit::TRammeRetning;
using enum Kit::TRammeType;
using enum Kit::TRetning;
using enum Kit::TRulBarType;
using enum Kit::TTekstType;

// The state of a field of a kit field grid, passed to the painters as FeltSit.
namespace FeltSit {
constexpr std::uint8_t Normal = 0;
constexpr std::uint8_t Aktiv = 1;
constexpr std::uint8_t Over = 2;
constexpr std::uint8_t OverAktiv = 3;
constexpr std::uint8_t Inaktiv = 4;
}  // namespace FeltSit

using TNoParam = std::function<void()>;
using TNummer = std::function<void(int Nr)>;
// An animation step: the field drawn last and the 1-based frame just shown.
using TOnAni = std::function<void(int FeltNr, int AniNr)>;
