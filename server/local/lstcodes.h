/* Result codes of the local store. 0x163xx are the data file's, 0x167xx the
** index engine's (vrxndx.h); the store also answers with the server's own
** codes where the server call it stands in for would. */
#ifndef LSTCODES_H
#define LSTCODES_H

/* data file */
#define LS_E_SHORTWRITE      0x16301u  /* short write (disk full) */
#define LS_E_HEADERWRITE     0x16302u  /* file header write failed */
#define LS_E_WALKSEEK        0x16303u  /* seek did not land during a walk or copy */
#define LS_E_WALKREAD        0x16304u  /* read failed during a walk or copy */
#define LS_E_DISKADD         0x16305u  /* a cell's DiskAdd differs from its position */
#define LS_E_FILEMAGIC       0x16306u  /* wrong file magic */
#define LS_E_HEADERREAD      0x16307u  /* file header unreadable */
#define LS_E_CLOSE           0x16308u  /* close failed */
#define LS_E_DELWRITE        0x1630Au  /* header write of a deletion failed */
#define LS_E_APPEND          0x1630Du  /* appending a new cell failed */
#define LS_E_NEWSEEK         0x1630Eu  /* seek to a new cell failed */
#define LS_E_NEWHEADER       0x1630Fu  /* header write of a new cell failed */
#define LS_E_NEWDATA         0x16310u  /* data write of a new cell failed */
#define LS_E_NOHANDLE        0x16316u  /* no handle */
#define LS_E_SHORTREAD       0x16319u  /* short read of a cell */
#define LS_E_VERIFYSEEK      0x1631Eu  /* verification: seek failed */
#define LS_E_VERIFYREAD      0x1631Fu  /* verification: read failed */
#define LS_E_CHECKSUM        0x16322u  /* checksum mismatch */
#define LS_E_CELLMAGIC       0x16324u  /* not a cell during a walk; damaged cell */
#define LS_E_NOTCELL         0x16326u  /* a reference that is not a cell header */
#define LS_E_STALE           0x16327u  /* reference differs from disk; file not valid */
#define LS_E_SEEK            0x16328u  /* seek to the header or a cell to delete */
#define LS_E_FREEENTER       0x16329u  /* freed cell not entered in the free-cell index */
#define LS_E_CELLSEEK        0x1632Au  /* seek to a cell failed */
#define LS_E_TOOBIG          0x16331u  /* one transfer larger than 65535 bytes */
#define LS_E_NOINDEX         0x16332u  /* index code not registered; entry not found */
#define LS_E_CREATEACCES     0x16333u  /* data file creation: permission denied */
#define LS_E_CREATEINVAL     0x16334u  /* data file creation: invalid argument */
#define LS_E_CREATEMFILE     0x16335u  /* data file creation: too many open files */
#define LS_E_CREATENOENT     0x16336u  /* data file creation: no such file or directory */
#define LS_E_CREATE          0x16337u  /* data file creation: other */
#define LS_E_WRONGID         0x16338u  /* no descriptor; other record; overflow */
#define LS_E_QEVENTABSENT    0x16339u  /* queued event change absent */
#define LS_E_QEVINSTABSENT   0x1633Au  /* queued instance change absent */
#define LS_E_QEVATTABSENT    0x1633Bu  /* queued attendance change absent */
#define LS_E_QTASKABSENT     0x1633Cu  /* queued task change absent */
#define LS_E_FREEREMOVE      0x1633Eu  /* reused free cell's entry not removed */
#define LS_E_QABENTRYABSENT  0x1633Fu  /* queued entry change absent */
#define LS_E_CACHE           0x16341u  /* caching requested */
#define LS_E_JOURNAL         0x16342u  /* the rollback journal could not be written or played back */
#define LS_E_OPEN            0x16400u  /* data file could not be opened */

/* server codes answered by the store */
#define LST_E_NOTOPEN        0x13203u  /* session's store not open */
#define LST_E_BADARG         0x13204u  /* reserved word not 0, mode out of range */
#define LST_E_ITEMABSENT     0x13205u  /* item absent (or present, add-only) */
#define LST_E_WRONGREC       0x13206u  /* stored record has another identifier */
#define LST_E_READONLY       0x13209u  /* event of class 1 or 2 */
#define LST_E_PASSWORD       0x1320Au  /* wrong password */
#define LST_E_EVENTABSENT    0x1321Au
#define LST_E_EVINSTABSENT   0x1321Bu
#define LST_E_ATTENDABSENT   0x1321Cu
#define LST_E_STREAMABSENT   0x13226u
#define LST_E_NOSET          0x1322Du  /* unknown result set */
#define LST_E_GROUPABSENT    0x1323Cu
#define LST_E_MEMBERPRESENT  0x1323Fu
#define LST_E_SECURITY       0x1324Bu  /* access right absent or present */
#define LST_E_TASKABSENT     0x1325Du
#define LST_E_OLDVERSION     0x13270u  /* data file of an older format */
#define LST_E_CANCELLED      0x13273u  /* rebuild cancelled */
#define LST_E_ABENTRYABSENT  0x132D2u
#define LST_E_FILE           0x13610u  /* file missing, null path, no temporary file */
#define LST_E_NOTLOCAL       0x13667u  /* session does not work on the local store */
#define LST_E_NOTOWNER       0x13668u  /* item is not the store's owner */
#define LST_E_NEWVERSION     0x13678u  /* data file newer than this program */
#define LST_E_NOMEM          0x1367Bu
#define LST_E_NOMISC         0x1367Cu  /* misc value not stored */
#define LST_E_MISCSIZE       0x1367Du  /* misc value of another size; buffer too small */

/* log id of the store's reports */
#define LST_LOG              2u
#define LST_LOG_POSITION     314u

#endif
