#pragma once

namespace pelquin {

// What a window that was shown modally closed with. A dialog's OK and Cancel keep Qt's codes:
// mrOk is QDialog::Accepted, and a rejected dialog (QDialog::Rejected) reports mrCancel.
inline constexpr int mrNone = 0;
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

} // namespace pelquin
