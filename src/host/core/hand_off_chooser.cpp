#include "host/core/hand_off_chooser.h"

#include <algorithm>

namespace host {

bool HandOffChooser::HandOff(size_t count) {
  Means& m = For(count);
  // Each way is measured once before any is preferred.
  if (m.alone < 0.0) return false;
  if (m.shared < 0.0) return true;
  const bool handOff = m.HandOffPays();
  return ++m.sinceProbe >= m.wait ? !handOff : handOff;
}

void HandOffChooser::Record(size_t count, bool handedOff, double seconds) {
  Means& m = For(count);
  const bool paidBefore = m.HandOffPays();
  const bool probe = m.alone >= 0.0 && m.shared >= 0.0 && handedOff != paidBefore;
  double& mean = handedOff ? m.shared : m.alone;
  if (!probe) {
    mean = mean < 0.0 ? seconds : mean + kWeight * (seconds - mean);
    return;
  }
  // A probe is a fresh look at the way not taken: it replaces that way's mean outright, so one
  // probe after the machine has changed is enough to change ways.
  mean = seconds;
  m.wait = m.HandOffPays() == paidBefore ? std::min(m.wait * 2, kLongestWait) : kShortestWait;
  m.sinceProbe = 0;
}

}  // namespace host
