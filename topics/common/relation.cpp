#include "topics/common/relation.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>

#include "platform/forms/twips.h"

namespace topics {

Relation::Relation(forms::Label* label, forms::Line* stroke) : QObject(label), label_(label), stroke_(stroke) {
  auto before = label_->Change;
  label_->Change = [this, before] {
    if (before) before();
    Place();
  };
  label_->installEventFilter(this);
  Place();
  Sync();
}

void Relation::SetOrEqual(bool on) {
  orEqual_ = on;
  Sync();
}

void Relation::ToggleOrEqual(SignCounter& counter) {
  SetOrEqual(counter.Value() == 0);
  counter.Step();
}

void Relation::Sync() { stroke_->setVisible(orEqual_ && label_->Visible()); }

namespace {

// The ink of a caption as a label draws it from its top, relative to the label. The glyphs
// may come from a fallback face (the Arabic faces have no "<"), whose taller line then sets
// the baseline: the label's own font metrics would place the stroke across the sign's arm.
QRectF CaptionInk(const forms::Label* label, const QString& caption) {
  QTextLayout layout(caption, label->font());
  layout.beginLayout();
  QTextLine line = layout.createLine();
  if (line.isValid()) line.setLineWidth(1e6);
  layout.endLayout();
  QRectF ink;
  for (const QGlyphRun& run : layout.glyphRuns()) {
    const QRawFont font = run.rawFont();
    const QVector<quint32> glyphs = run.glyphIndexes();
    const QVector<QPointF> at = run.positions();
    for (int i = 0; i < glyphs.size() && i < at.size(); ++i) ink |= font.boundingRect(glyphs[i]).translated(at[i]);
  }
  if (!ink.isValid()) {
    const QFontMetrics fm(label->font());
    ink = QRectF(fm.tightBoundingRect(QStringLiteral("<"))).translated(0, fm.ascent());
  }
  int x0 = 0;
  const int advance = QFontMetrics(label->font()).horizontalAdvance(caption);
  if (label->Alignment() == forms::kAlignRight) x0 = label->width() - advance;
  if (label->Alignment() == forms::kAlignCenter) x0 = (label->width() - advance) / 2;
  return ink.translated(x0, 0);
}

}  // namespace

void Relation::Place() {
  const QString caption = label_->Caption();
  const QRectF glyph = CaptionInk(label_, caption.isEmpty() ? QStringLiteral("<") : caption)
                           .translated(label_->geometry().topLeft());
  // Clear of the arm by its pen and a little more.
  const double gap = std::max(3.0, glyph.height() / 4) + stroke_->BorderWidth();
  const double mid = glyph.center().y() + gap;
  const double low = glyph.bottom() + gap;
  QPointF from(glyph.left(), low), to(glyph.right(), low);
  // Parallel to the lower arm: it runs from the point of the sign down to the open end.
  if (caption == QLatin1String("<")) from.setY(mid);
  if (caption == QLatin1String(">")) to.setY(mid);
  auto* s = dynamic_cast<const forms::Surface*>(stroke_->parentWidget());
  auto units = [s](QPointF p) {
    if (s) return QPointF(s->FromPixelX(p.x()), s->FromPixelY(p.y()));
    return QPointF(forms::PixelsToTwips(p.x()), forms::PixelsToTwips(p.y()));
  };
  const QPointF a = units(from), b = units(to);
  stroke_->SetPoints(a.x(), a.y(), b.x(), b.y());
}

bool Relation::eventFilter(QObject* watched, QEvent* e) {
  switch (e->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      Sync();
      break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::FontChange:
      Place();
      break;
    default: break;
  }
  return QObject::eventFilter(watched, e);
}

void SetInterval(forms::Label* rightBracket, forms::Label* leftBracket, bool closed) {
  rightBracket->setCaption(closed ? QStringLiteral("]") : QStringLiteral("["));
  leftBracket->setCaption(closed ? QStringLiteral("[") : QStringLiteral("]"));
}

}  // namespace topics
