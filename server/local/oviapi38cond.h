/* Address-book condition language: the scanner and the parser of the texts
** that select address-book entries.
**
**   condition list   = [ condition { "&&" condition } [ "&&" ] ]
**   condition        = field ( operator ( text | binary | field ) | <alone> )
**                    | "~" field
**   field            = identifier [ "[" { qualifier } "]" ] [ "#" number ]
**   assignment list  = { field "=" ( text | binary ) }
**   identifier list  = { field }
**
** Texts are quoted with " or ' (either closes), with \ or $ escapes; a text
** ending in a bare * is a prefix. A binary value ($b or \b) takes the next
** value added to the context with LST_AB_LexicalContextBinaryAdd.
**
** Use: create the context, add the binary values in text order, build the
** token list, build the condition list, use it, destroy the context, then
** the list. Value pointers in the records point into the context. */
#ifndef OVIAPI38COND_H
#define OVIAPI38COND_H

#include "morvane/defs.h"
#include "morvane/errdef.h"
#include "morvane/list.h"
#include "ovitypes.h"

/* codes */
#define LST_AB_E_SYNTAX        0x132E9u  /* syntax error */
#define LST_AB_E_NOBINARY      0x132FAu  /* binary placeholder without a value */
#define LST_AB_E_UNKNOWNFIELD  0x15090u  /* identifier not in the field table */
#define LST_AB_E_NOSYNTAXCTX   0x20101u  /* null syntax-context handle */
#define LST_AB_E_NOTOKENS      0x20102u  /* lexical context without token list */
#define LST_AB_E_SYNTAXALLOC   0x20103u  /* syntax context not allocated */

/* token kinds */
#define LST_AB_TOK_END         0
#define LST_AB_TOK_LPAREN      40
#define LST_AB_TOK_RPAREN      41
#define LST_AB_TOK_ASSIGN      61
#define LST_AB_TOK_LBRACKET    91
#define LST_AB_TOK_RBRACKET    93
#define LST_AB_TOK_IDENTIFIER  257
#define LST_AB_TOK_STRING      258
#define LST_AB_TOK_QUALIFIER   259
#define LST_AB_TOK_BINARY      260
#define LST_AB_TOK_INFIX       261
#define LST_AB_TOK_ENUM        262
#define LST_AB_TOK_AND         263

/* operator codes of a condition */
#define LST_AB_OP_NONE   0
#define LST_AB_OP_TILDE  1   /* "~": no comparison */
#define LST_AB_OP_EQ     2
#define LST_AB_OP_NE     3
#define LST_AB_OP_GT     4
#define LST_AB_OP_LT     5
#define LST_AB_OP_GE     6
#define LST_AB_OP_LE     7

#define LST_AB_VALUE_TEXT 1u      /* value kind of a quoted text */
#define LST_AB_MAX_QUALIFIERS 100u

/* field numbers named by the language */
#define LST_AB_FIELD_LASTNAME     9479
#define LST_AB_FIELD_FIRSTNAME    9480
#define LST_AB_FIELD_ALIASNAME    9481
#define LST_AB_FIELD_USER1        9503
#define LST_AB_FIELD_USER2        9504
#define LST_AB_FIELD_HOMECITY     9508
#define LST_AB_FIELD_HOMECOUNTRY  9509
#define LST_AB_FIELD_HOMESTATE    9510
#define LST_AB_FIELD_BUSCITY      9513
#define LST_AB_FIELD_BUSCOUNTRY   9514
#define LST_AB_FIELD_BUSSTATE     9515
#define LST_AB_FIELD_COMPANY      9519

typedef struct ltoken {
  U16   kind;
  union {
    void *ptr;       /* text (NUL-terminated) or binary copy */
    U32   number;    /* enumeration number */
  } value;
  U32   valueKind;   /* 1 quoted text, the caller's code for a binary value */
  U32   length;      /* text length without NUL, or binary length */
  U32   position;    /* offset of the token in the text */
  U32   prefix;      /* 1: a quoted text ended with a bare "*" (removed) */
} ltoken;

typedef struct LST_AB_LexicalContext {
  HLIST  tokenList;   /* ltoken pointers in text order; null until scanned */
  char  *text;        /* private copy of the scanned text */
  U32    textLength;
  HLIST  stringList;  /* every token text: id the pointer, data its length */
  HLIST  binaryList;  /* LST_AB_Binary elements in the order added */
  U32    trace;       /* non-zero: syntax errors and steps to the trace */
} LST_AB_LexicalContext;

typedef struct LST_AB_Binary {
  U32   kind;         /* the caller's kind code */
  void *address;      /* private copy */
  U32   length;
} LST_AB_Binary;

/* State of one scan of a text. */
typedef struct LST_AB_ScanState {
  const char *text;
  U32   pos;
  U32   length;
  HLIST stringList;
  HLIST binaryList;
  int   insideBrackets;
  int   firstBinary;
} LST_AB_ScanState;

typedef struct LST_AB_SyntaxContext {
  LST_AB_LexicalContext *lex;
  ltoken **tokens;    /* count + 1 slots, the last null */
  ltoken  *current;
  U16      index;
  U16      count;
} LST_AB_SyntaxContext;

/* Records produced by the parser; unnamed fields stay zero. */
typedef struct xFieldId {
  OVIAPI_xFHId xFHId;     /* null */
  U16          FieldId;   /* field number, 0 names no field */
  U16          Reserved1;
  U32          Reserved2;
} xFieldId;

typedef struct FieldVal {
  xFieldId Field;
  U32      ValueKind;
  void    *Value;
  U32      Length;
  U32      Prefix;
} FieldVal;

typedef struct Condition {
  U16      FieldId;    /* left field */
  U16      Operator;   /* LST_AB_OP_* */
  FieldVal Right;      /* literal in the value fields, or a field in Right.Field */
  U32      Lone;       /* 1: the field stands alone */
  U32      Negate;     /* 1: the "~ field" form */
  U32      Stop;       /* set by an entry selection for conditions that bound
                       ** its scan; the parser leaves it 0 */
} Condition;

ERRCODE LST_AB_LexicalContextCreate(LST_AB_LexicalContext **ctx, U32 trace);
ERRCODE LST_AB_LexicalContextBinaryAdd(LST_AB_LexicalContext *ctx, U32 kind,
                                       const void *address, U32 length);
ERRCODE LST_AB_LexicalTokenListBuild(LST_AB_LexicalContext *ctx, const char *text);
ERRCODE LST_AB_LexicalContextDestroy(LST_AB_LexicalContext **ctx);
ERRCODE LST_AB_LexicalContextSyntaxError(LST_AB_LexicalContext *ctx, U32 position);

ERRCODE LST_AB_SyntaxConditionListBuild(HLIST *list, LST_AB_LexicalContext *ctx);
ERRCODE LST_AB_SyntaxAssignListBuild(HLIST *list, LST_AB_LexicalContext *ctx);
ERRCODE LST_AB_SyntaxIdentifierListBuild(HLIST *list, LST_AB_LexicalContext *ctx);

/* ---- scanner ---- */
U32     LST_AB_LexicalCharClass(U8 c);
ERRCODE LST_AB_LexicalNextTokenGet(ltoken *token, LST_AB_ScanState *state);
ERRCODE LST_AB_LexcalIdentifierGet(ltoken *token, LST_AB_ScanState *state);
ERRCODE LST_AB_LexcalQualifierGet(ltoken *token, LST_AB_ScanState *state);
ERRCODE LST_AB_LexcalStringGet(ltoken *token, LST_AB_ScanState *state);
ERRCODE LST_AB_LexcalEnumDigitGet(ltoken *token, LST_AB_ScanState *state);
ERRCODE LST_AB_LexcalInfixGet(ltoken *token, LST_AB_ScanState *state);
ERRCODE LST_AB_LexcalBinaryGet(ltoken *token, LST_AB_ScanState *state);
ERRCODE LST_AB_LexcalTokenStringAlloc(ltoken *token, LST_AB_ScanState *state, U32 length);
ERRCODE LST_AB_LexcalTokenStringFromStreamAlloc(ltoken *token, LST_AB_ScanState *state,
                                                U32 start, U32 length);

/* ---- parser ---- */
ERRCODE LST_AB_SyntaxBuildSyntaxContext(LST_AB_SyntaxContext **sctx, LST_AB_LexicalContext *ctx);
ERRCODE LST_AB_SyntaxDestroySyntaxContext(LST_AB_SyntaxContext **sctx);
int     LST_AB_SyntaxContextEmpty(const LST_AB_SyntaxContext *sctx);
U16     LST_AB_SyntaxContextCurrentId(const LST_AB_SyntaxContext *sctx);
U16     LST_AB_SyntaxContextIncId(LST_AB_SyntaxContext *sctx);
U16     LST_AB_SyntaxContextIndexId(LST_AB_SyntaxContext *sctx, U16 index);
U16     LST_AB_SyntaxContextPos(const LST_AB_SyntaxContext *sctx);
U16     LST_AB_SyntaxInfixToCondType(const char *text);
ERRCODE LST_AB_SyntaxConditionGet(Condition *out, LST_AB_SyntaxContext *sctx);
ERRCODE LST_AB_SyntaxAssignGet(FieldVal *out, LST_AB_SyntaxContext *sctx);
ERRCODE LST_AB_SyntaxIdentifierGet(xFieldId *out, LST_AB_SyntaxContext *sctx);
ERRCODE LST_AB_SyntaxLogicalANDGet(void *out, LST_AB_SyntaxContext *sctx);
ERRCODE AB_IdentifierConvertToLST_ABFieldID(U16 *fieldId, const ltoken *identifier,
                                            const ltoken *const *qualifiers, U32 count,
                                            const ltoken *enumToken);

#endif
