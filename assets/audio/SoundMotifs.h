// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Building blocks that several sound effects share: card snaps, wooden taps, chimes, brass notes,
// sweeps, crowds and applause.

#include "SoundCanvas.h"

namespace corvandel::assets::audio {

// A card edge hitting the table: a short bright crack over a dull thump.
void cardSnap(SoundCanvas& canvas, double atS, double brightnessHz, double gain);
// A card sliding over cloth: band-passed noise whose centre sweeps.
void cardSlide(
    SoundCanvas& canvas, double atS, double lengthS, double fromHz, double toHz, double gain);
// A wooden peg or knock: inharmonic, quickly damped partials and a click.
void woodTap(SoundCanvas& canvas, double atS, double frequencyHz, double gain);
// A struck metal bar: bell-like partials with a long ring.
void chime(SoundCanvas& canvas, double atS, double midiNote, double ringS, double gain);
// A brass note: a bright harmonic series that swells in and rings on.
void brassNote(SoundCanvas& canvas, double atS, double midiNote, double lengthS, double gain);
// Soft sine blip, optionally gliding.
void blip(SoundCanvas& canvas, double atS, double fromHz, double toHz, double lengthS, double gain);
// Air rushing past: filtered noise swept between two cutoffs.
void whoosh(
    SoundCanvas& canvas, double atS, double lengthS, double fromHz, double toHz, double gain);
// Many voices cheering: formant-filtered noise layers with independent swells.
void crowd(SoundCanvas& canvas, double atS, double lengthS, double swellS, double gain);
// Applause: short claps at random times, `perSecond` on average.
void applause(SoundCanvas& canvas, double atS, double lengthS, double perSecond, double gain);
// A fingers-in-mouth whistle from the crowd.
void whistle(SoundCanvas& canvas, double atS, double lengthS, double gain);
// A timpani stroke.
void timpani(SoundCanvas& canvas, double atS, double midiNote, double gain);
// A snare roll.
void snareRoll(SoundCanvas& canvas, double atS, double lengthS, double gain);

} // namespace corvandel::assets::audio
