#pragma once
// One-shot menu sounds. Menu components keep an editor-set list of clips and play an entry by
// index (0 ordinary click, 1 successful purchase, 2 refused purchase) over whatever their
// source is already playing.

#include <vector>

#include "host/audio/audio_clip.h"
#include "host/audio/audio_source.h"
#include "host/core/object.h"

namespace menu {

// Plays entry `number` of `clips` once on `source`. An entry the list does not have, or a
// missing source, plays nothing: a sound is never worth stopping a menu action for.
void PlayClip(const host::Ref<host::AudioSource>& source, const std::vector<const host::AudioClip*>& clips, int number);
void PlayClip(const host::Ref<host::AudioSource>& source, const host::AudioClip* clip);

}  // namespace menu
