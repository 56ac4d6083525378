#pragma once

class VkSNMPRequest2Edits;

// The confirmed deletion of a table dialog's selected row: asks "Are you sure to delete it?" (OK, Cancel);
// on OK writes `deleteValue` (the name of a value of the row-status variable, such as "destroy") to the
// row-status variable of the row whose index the selection put into the request, every other non-index
// variable left out, in one blocking SET. The request's mode and its variables are as before afterwards,
// however the SET ends, and then the table is read again. A failure raised on the way is shown as a
// status line. Cancel sends nothing and reads nothing.
void DeleteSelectedRow(VkSNMPRequest2Edits& request, int statusIndex, const char* deleteValue);
