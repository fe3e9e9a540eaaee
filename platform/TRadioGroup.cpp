/*
 * Uses the item index as the button's id in the group, so a click and SetItemIndex both end in
 * Valgt, the one place that stores the selection and raises OnClick.
 */
#include "platform/TRadioGroup.h"

#include "platform/Haandter.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

TRadioGroup::TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(caption, parent), FKnapper(new QButtonGroup(this)) {
  auto* gitter = new QGridLayout(this);
  gitter->setContentsMargins(8, 2, 8, 4);
  gitter->setVerticalSpacing(0);
  // Rounded up: 5 items in 2 columns give 3 rows, and item 4 lands in row 1, column 1.
  const int raekker = (int(items.size()) + columns - 1) / std::max(columns, 1);
  for (int i = 0; i < items.size(); ++i) {
    auto* knap = new QRadioButton(items[i], this);
    // Filled column by column, as the classic radio group does.
    gitter->addWidget(knap, i % raekker, i / raekker);
    FKnapper->addButton(knap, i);
  }
  // A change toggles two buttons, the old one off and the new one on; only the latter counts.
  connect(FKnapper, &QButtonGroup::idToggled, this, [this](int id, bool valgt) {
    if (valgt) Valgt(id);
  });
}

int TRadioGroup::Count() const { return int(FKnapper->buttons().size()); }

void TRadioGroup::SetItemIndex(int index) {
  if (index == FItemIndex) return;
  if (QAbstractButton* knap = FKnapper->button(index)) {
    knap->setChecked(true);
    return;
  }
  // An index outside the items selects nothing.
  FKnapper->setExclusive(false);
  // An exclusive group would not let its checked button be unchecked. These toggles report false
  // and are ignored, hence the direct call to Valgt.
  for (QAbstractButton* knap : FKnapper->buttons()) knap->setChecked(false);
  FKnapper->setExclusive(true);
  Valgt(-1);
}

void TRadioGroup::Valgt(int index) {
  if (index == FItemIndex) return;
  FItemIndex = index;
  if (OnClick) KoerHaandter([this] { OnClick(this); });
}
