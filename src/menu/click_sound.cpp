/*
 * The index overload only checks the range and hands the clip on; the pointer overload's null
 * checks therefore cover both ways in.
 */
#include "menu/click_sound.h"

#include <cstddef>

namespace menu {

void PlayClip(const host::Ref<host::AudioSource>& source, const std::vector<const host::AudioClip*>& clips,
              int number) {
  if (number < 0 || static_cast<size_t>(number) >= clips.size()) return;
  PlayClip(source, clips[static_cast<size_t>(number)]);
}

void PlayClip(const host::Ref<host::AudioSource>& source, const host::AudioClip* clip) {
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace menu
