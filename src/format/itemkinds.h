#ifndef VTL_FORMAT_ITEMKINDS_H
#define VTL_FORMAT_ITEMKINDS_H

/* The studio's own item kinds, kept under item data key 66536 and stored in the project file
   beside the control kinds of controlpara.h; the panel never sees them. */
enum {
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
