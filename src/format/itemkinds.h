#ifndef VTL_FORMAT_ITEMKINDS_H
#define VTL_FORMAT_ITEMKINDS_H

/* The studio's own item kinds, kept under item data key 66536 and stored in the project file
   beside the control kinds of controlpara.h; the panel never sees them. */
enum {
  /* Panel controls whose group kind no compiled record shares (controlpara.h names the rest). */
  KIND_HISTORY_DATA_OLD = 27,    /* an older code of the history data display (KIND_HISTORY_DATA) */
  KIND_RECIPE_SELECTOR = 29,
  KIND_SPIN_BUTTON_OLD = 33,     /* an older code of the spin button */
  KIND_MESSAGE_BOARD = 37,
  KIND_DATA_DISPLAY_OLD = 43,    /* an older code of the data display (KIND_NUMBER) */
  KIND_SPIN_BUTTON = 44,

  KIND_GROUP = 100,              /* a plain group (QItemGroup::kind()); its stream carries its rectangle */
  KIND_RECT_GROUP = 101,         /* a group whose stream also carries its rectangle */
  KIND_WIDTH_SCALED = 102,       /* an edit resizes it by the width, keeping its proportions */
  KIND_TABLE_DRAWING = 105,      /* a drawn table (QTableItem) as its dialog makes it, not the table control */
  KIND_KEEP_SIZE = 115,          /* an edit keeps its size */
  KIND_FIXED_SIZE = 120,         /* 39 x 39 after an edit, no handles, not moved by keys nor resized by re-layout */
  KIND_PICTURE_PART = 198,       /* a nested group that is its parent's picture; placed without a tree entry */
  KIND_USER_GROUP = 199,         /* a group made by the Group action or a screen copy; a picture part too */
  KIND_PICTURE_PART_LAST = 200   /* the last kind of a picture-part group (198..200) */
};

#endif
