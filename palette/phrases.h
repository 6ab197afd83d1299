#pragma once

// The stock phrases of exam questions offered by the palette's phrase list, in list order.

#include <QStringList>

namespace palette {

const QStringList& ReadyPhrases();

}  // namespace palette
