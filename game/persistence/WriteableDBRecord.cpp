/*
 * Passes a record's save to its table, which finds the changes.
 */
#include "game/persistence/WriteableDBRecord.h"

#include "game/persistence/WriteableDBTable2.h"

void WriteableDBRecord::Save() { table_->SaveObject(*this); }
