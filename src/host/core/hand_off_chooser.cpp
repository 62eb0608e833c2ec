#include "host/core/hand_off_chooser.h"

namespace host {

bool HandOffChooser::HandOff(size_t count) {
  Means& m = For(count);
  ++m.calls;
  // Each way is measured once before any is preferred.
  if (m.alone < 0.0) return false;
  if (m.shared < 0.0) return true;
  const bool sharedIsQuicker = m.shared < m.alone;
  return m.calls % kProbeEvery == 0 ? !sharedIsQuicker : sharedIsQuicker;
}

void HandOffChooser::Record(size_t count, bool handedOff, double seconds) {
  Means& m = For(count);
  // A probe of the way not taken is a fresh look at it: it replaces that way's mean outright, so
  // one probe after the machine has changed is enough to change ways. The way taken is averaged.
  const bool probe = m.alone >= 0.0 && m.shared >= 0.0 && handedOff != (m.shared < m.alone);
  double& mean = handedOff ? m.shared : m.alone;
  mean = mean < 0.0 || probe ? seconds : mean + kWeight * (seconds - mean);
}

}  // namespace host
