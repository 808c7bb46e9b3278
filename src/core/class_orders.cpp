#include "core/class_orders.h"

namespace QZ07_98 {

QList<QString> SortKeys;
QList<int16_t> SortOrder;

} // namespace QZ07_98
