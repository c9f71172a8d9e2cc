#pragma once
// The status texts of the transactions, by their index, as the tests expect them.
#include "link/transaction_messages.h"

#include <QString>

inline QString msg(int index) {
    return DefaultTransactionMessages().at(index);
}
