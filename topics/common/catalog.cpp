/*
 * Gathers the windows of the four subjects into one registry, statistics first, and gives the
 * order of window kinds within a subject.
 */
#include "topics/common/registry.h"

namespace topics {

void RegisterTopicWindows(TopicRegistry& registry) {
  RegisterStatisticsWindows(registry);
  RegisterAlgebraWindows(registry);
  RegisterCalculusWindows(registry);
  RegisterTrigonometryWindows(registry);
}

// The lists are static, so the returned reference stays valid after the call. A subject that
// matches none of the three gets the empty list, not an error.
const QStringList& KindOrder(const QString& subject) {
  // One line per subject; the statistics windows keep the order they are registered in.
  static const QStringList algebra{"one", "yyyy", "yyy", "two", "three", "four", "five", "hnd1", "asgher", "akber", "mkyas1", "mkyas2", "onee", "aosyah1", "aosyah2", "threem"};
  static const QStringList calculus{"nkano", "nkanoon", "mylmmaas", "kesmah", "anm", "aaab", "haaseldrb", "dalehtgh", "mtwsett", "mtkesmh"};
  static const QStringList trigonometry{"hel1", "atkmwm", "hel2", "hel3", "ethbetan1", "mfsk", "ertfaa", "saarfy"};
  static const QStringList none;
  if (subject == AlgebraSubject()) return algebra;
  if (subject == CalculusSubject()) return calculus;
  if (subject == TrigonometrySubject()) return trigonometry;
  return none;
}

}  // namespace topics
