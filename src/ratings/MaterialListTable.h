#pragma once
#include "ratings/MaterialListDesign.h"
#include "report/TablePrinting.h"

namespace zentrova {

class MaterialList;

// A material group list as a table: group number, nominal designation and
// the three product forms, one line per row of the list, with its notes.
SheetTable MaterialListSheet(const MaterialListDesign& design, const QString& title);

// A material group list as data, for the exports: one row per row of the
// list, its group number and nominal designation on every row, each product
// form's material standard and grade with the numbers of its notes ("A-105
// (1)(3)"), the notes, the edition and the source as the file's notes.
DataTable MaterialListData(const MaterialListDesign& design, const QString& title);

// Gives a material list its "&Print" and "&Edit" menus (before "&Notes"):
// print, preview, Export PDF, Copy Table, Export CSV and Export Spreadsheet,
// the last three also
// on the list's context menu.
void AddMaterialListCommands(MaterialList& list, const MaterialListDesign& design);

} // namespace zentrova
