#pragma once

namespace pelquin {

// What a window that was shown modally closed with. A dialog's OK and Cancel keep Qt's codes:
// mrOk is QDialog::Accepted, and a rejected dialog (QDialog::Rejected) reports mrCancel.

/// No result: the window has not closed, or a button that does not close it was clicked.
inline constexpr int mrNone = 0;
/// Closed by OK, or accepted (QDialog::Accepted).
inline constexpr int mrOk = 1;
/// Closed by Cancel, Esc or the close box, or rejected (QDialog::Rejected).
inline constexpr int mrCancel = 2;

} // namespace pelquin
