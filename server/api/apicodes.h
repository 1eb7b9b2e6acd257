/* Result codes of the server interface.
**
** 0x132xx (78336 up) are the server's own result codes, which this layer
** also answers where the server would; 0x136xx (79360 up) are the client
** call layer's own failures. Transport (0x11xxx), local store (0x163xx,
** 0x167xx) and utility codes (0x15xxx) pass through unchanged. */
#ifndef APICODES_H
#define APICODES_H

#include "morvane/errdef.h"

/* server result codes */
#define OVI_E_NOBASE          78339u  /* no session, or no open calendar base */
#define OVI_E_BADARG          78340u  /* mode or argument not supported */
#define OVI_E_NOITEM          78341u  /* no such item */
#define OVI_E_NOTALLOWED      78345u  /* not allowed (password mismatch) */
#define OVI_E_BADPASSWORD     78346u  /* wrong password */
#define OVI_E_BADSTEP         78351u  /* enumeration step not 1 or 2 */
#define OVI_E_RESERVED        78356u  /* item number below 256 */
#define OVI_E_NOEVENT         78362u
#define OVI_E_NOINSTANCE      78363u
#define OVI_E_NOATTEND        78364u
#define OVI_E_NULLITEM        78366u
#define OVI_E_NOTOWNERNODE    78376u  /* local store of another node */
#define OVI_E_BATCHSMALL      78394u
#define OVI_E_VERSIONMISMATCH 78448u  /* base open: version refused by the server */
#define OVI_E_NOTSUPPORTED    78449u  /* not supported for this kind of session */
#define OVI_E_NOSYNCHKEY      78455u  /* the item has no synchronisation key */

/* client call layer */
#define API_E_LISTADD         79362u  /* a record could not be appended to a list */
#define API_E_ITEMMISMATCH    79365u  /* the server returned another item */
#define API_E_LISTCREATE      79366u  /* a list could not be created */
#define API_E_ININAME         79367u  /* profile file name of 256 characters or more */
#define API_E_SECNAME         79368u  /* profile section name of 32 characters or more */
#define API_E_ALLOCBA         79369u  /* session record not allocated */
#define API_E_FREEBA          79371u  /* null pointer or damaged session record */
#define API_E_HOSTLONG        79372u  /* host name of 100 characters or more */
#define API_E_BANOTNULL       79373u  /* caller's session pointer not null */
#define API_E_FILEACCESS      79376u  /* local file to send cannot be opened */
#define API_E_IOAREA          79384u  /* file-I/O area size of 0 */
#define API_E_FILEMALLOC      79385u  /* file transfer: no buffer */
#define API_E_FILEREAD        79386u  /* file transfer: read error */
#define API_E_NULLBA          79391u  /* null session record */
#define API_E_LOCALFILE       79397u  /* local profile copy cannot be opened */
#define API_E_SHORTWRITE      79398u  /* short write to a file descriptor */
#define API_E_FILECLOSE       79399u  /* file transfer: close error */
#define API_E_BUFSMALL        79400u  /* buffer too small */
#define API_E_PSWSET          79403u  /* password set refused */
#define API_E_PROFMODE        79407u  /* profile download mode not 1 or 2 */
#define API_E_NOHOST          79417u  /* no host given and none in the profile */
#define API_E_ECHOSIZE        79424u  /* echo answered with another length */
#define API_E_NOTENABLED      79453u  /* the server's system is not enabled */
#define API_E_ENABLED         79454u
#define API_E_NULLTRH         79456u  /* null transaction handle */
#define API_E_NEEDSERVER      79459u  /* the call needs a server session */
#define API_E_NODEIDCHAR      79460u  /* node id text holds a non-digit */
#define API_E_NODEIDRANGE     79461u  /* node id of 65536 or more */
#define API_E_NODEIDEMPTY     79462u  /* empty node id text */
#define API_E_NOTLOCAL        79463u  /* wrong kind of session */
#define API_E_OLDSERVER       79480u  /* the server is older than the call needs */
#define API_E_NOMEM           79483u  /* memory allocation failed in a call */
#define API_E_CREDENTIALS     79487u  /* credentials length 0 with a pointer */
#define API_E_DIRIDPTR        79488u  /* directory id length 0 with a pointer */
#define API_E_FILEOPEN        79873u  /* FileSizeGet: cannot open */
#define API_E_FILENULL        79874u  /* FileSizeGet: null path */
#define API_E_FILESEEK        79875u  /* FileSizeGet: cannot seek */

/* The log id this layer writes under. */
#define API_LOG 2u

#endif
