/* Scanner of the address-book condition language. */
#include "oviapi38cond.h"

#include <stdlib.h>
#include <string.h>

#include "morvane/errlog.h"
#include "lstcodes.h"

namespace {

enum {
  CL_NUL = 0, CL_CONTROL = 1, CL_SPACE = 2, CL_NEWLINE = 3, CL_NAME = 4, CL_QUOTE = 5,
  CL_HASH = 6, CL_DIGIT = 7, CL_LBRACKET = 8, CL_RBRACKET = 9, CL_OPERATOR = 10,
  CL_ESCAPE = 11, CL_POINT = 12, CL_LPAREN = 13, CL_RPAREN = 14
};

U32 cls(const LST_AB_ScanState *s, U32 pos) { return LST_AB_LexicalCharClass((U8)s->text[pos]); }

}  // namespace

U32 LST_AB_LexicalCharClass(U8 c)
{
  if (c == 0) return CL_NUL;
  if (c == '\n') return CL_NEWLINE;
  if (c < 32) return CL_CONTROL;
  if (c == ' ') return CL_SPACE;
  if (c >= '0' && c <= '9') return CL_DIGIT;
  if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c >= 127) return CL_NAME;
  switch (c) {
  case '"': case '\'': return CL_QUOTE;
  case '#': return CL_HASH;
  case '[': return CL_LBRACKET;
  case ']': return CL_RBRACKET;
  case '&': case '<': case '=': case '>': case '|': case '~': return CL_OPERATOR;
  case '$': case '\\': return CL_ESCAPE;
  case '.': return CL_POINT;
  case '(': return CL_LPAREN;
  case ')': return CL_RPAREN;
  default: return CL_NAME;   /* ! % * + , - / : ; ? ^ _ ` { } @ */
  }
}

ERRCODE LST_AB_LexcalTokenStringAlloc(ltoken *token, LST_AB_ScanState *state, U32 length)
{
  char *text = (char *)calloc(1, (size_t)length + 1);
  if (!text) {
    WriteErrLog(LST_LOG_POSITION, 1, "LST_AB_LexcalTokenStringAlloc: calloc");
    return 1;
  }
  ERRCODE rc = MV_ListAddLast(state->stringList, &text, &length);
  if (rc) {
    free(text);
    WriteErrLog(LST_LOG_POSITION, rc, "LST_AB_LexcalTokenStringAlloc: MV_ListAddLast");
    return rc;
  }
  token->value.ptr = text;
  token->length = length;
  return 0;
}

ERRCODE LST_AB_LexcalTokenStringFromStreamAlloc(ltoken *token, LST_AB_ScanState *state,
                                                U32 start, U32 length)
{
  ERRCODE rc = LST_AB_LexcalTokenStringAlloc(token, state, length);
  if (rc) return rc;
  memcpy(token->value.ptr, state->text + start, length);
  return 0;
}

ERRCODE LST_AB_LexcalIdentifierGet(ltoken *token, LST_AB_ScanState *s)
{
  U32 start = s->pos;
  while (s->pos < s->length) {
    U32 c = cls(s, s->pos);
    if (c != CL_NAME && c != CL_DIGIT) break;
    s->pos++;
  }
  token->kind = LST_AB_TOK_IDENTIFIER;
  return LST_AB_LexcalTokenStringFromStreamAlloc(token, s, start, s->pos - start);
}

ERRCODE LST_AB_LexcalQualifierGet(ltoken *token, LST_AB_ScanState *s)
{
  U32 start = s->pos;
  for (;;) {
    if (s->pos >= s->length) return LST_AB_E_SYNTAX;
    U32 c = cls(s, s->pos);
    if (c == CL_NAME || c == CL_DIGIT) {
      s->pos++;
      continue;
    }
    if (c == CL_CONTROL || c == CL_SPACE || c == CL_RBRACKET || c == CL_LPAREN ||
        c == CL_RPAREN)
      break;
    return LST_AB_E_SYNTAX;
  }
  token->kind = LST_AB_TOK_QUALIFIER;
  return LST_AB_LexcalTokenStringFromStreamAlloc(token, s, start, s->pos - start);
}

ERRCODE LST_AB_LexcalStringGet(ltoken *token, LST_AB_ScanState *s)
{
  s->pos++;                                  /* opening quote */
  const U32 body = s->pos;
  U32 count = 0;
  for (;;) {                                 /* pass 1: the output length */
    if (s->pos >= s->length) return LST_AB_E_SYNTAX;
    U32 c = cls(s, s->pos);
    if (c == CL_NUL || c == CL_NEWLINE) return LST_AB_E_SYNTAX;
    if (c == CL_QUOTE) break;
    if (c == CL_ESCAPE) {
      if (s->pos + 1 >= s->length) return LST_AB_E_SYNTAX;
      s->pos += 2;
    } else {
      s->pos++;
    }
    count++;
  }
  ERRCODE rc = LST_AB_LexcalTokenStringAlloc(token, s, count);
  if (rc) return rc;
  char *out = (char *)token->value.ptr;
  U32 n = 0;
  int lastBareStar = 0;
  s->pos = body;
  while (cls(s, s->pos) != CL_QUOTE) {       /* pass 2: the copy */
    char ch = s->text[s->pos];
    if (cls(s, s->pos) != CL_ESCAPE) {
      out[n++] = ch;
      lastBareStar = (ch == '*');
      s->pos++;
      continue;
    }
    char next = s->text[s->pos + 1];
    char o;
    switch (next) {
    case 'a': o = 7; break;
    case 'b': o = 8; break;
    case 'f': o = 12; break;
    case 'n': o = 10; break;
    case 'r': o = 13; break;
    case 't': o = 9; break;
    case 'v': o = 11; break;
    case '?': case '\'': case '"': case '\\': case '*': o = next; break;
    case '0': o = 0; break;
    default: o = ch; break;                  /* the escape itself; next dropped */
    }
    out[n++] = o;
    lastBareStar = 0;
    s->pos += 2;
  }
  s->pos++;                                  /* closing quote */
  token->kind = LST_AB_TOK_STRING;
  token->valueKind = LST_AB_VALUE_TEXT;
  if (n > 0 && lastBareStar) {
    out[n - 1] = 0;
    token->length = n - 1;
    token->prefix = 1;
  }
  return 0;
}

ERRCODE LST_AB_LexcalEnumDigitGet(ltoken *token, LST_AB_ScanState *s)
{
  s->pos++;                                  /* "#" */
  if (s->pos >= s->length || cls(s, s->pos) != CL_DIGIT) return LST_AB_E_SYNTAX;
  U32 value = 0;
  while (s->pos < s->length && cls(s, s->pos) == CL_DIGIT) {
    U32 d = (U32)(s->text[s->pos] - '0');
    if (value > (0xFFFFFFFFu - d) / 10u) return LST_AB_E_SYNTAX;
    value = value * 10u + d;
    s->pos++;
  }
  if (s->pos < s->length && cls(s, s->pos) == CL_NAME) return LST_AB_E_SYNTAX;
  token->kind = LST_AB_TOK_ENUM;
  token->value.number = value;
  return 0;
}

ERRCODE LST_AB_LexcalInfixGet(ltoken *token, LST_AB_ScanState *s)
{
  U32 start = s->pos;
  while (s->pos < s->length && cls(s, s->pos) == CL_OPERATOR) s->pos++;
  U32 len = s->pos - start;
  const char *p = s->text + start;
  static const char *const infix[] = {"~", "==", "<>", ">", "<", ">=", "<="};
  U16 kind = 0;
  if (len == 1 && p[0] == '=') {
    kind = LST_AB_TOK_ASSIGN;
  } else if (len == 2 && p[0] == '&' && p[1] == '&') {
    kind = LST_AB_TOK_AND;
  } else {
    for (const char *op : infix)
      if (strlen(op) == len && memcmp(op, p, len) == 0) kind = LST_AB_TOK_INFIX;
  }
  if (!kind) return LST_AB_E_SYNTAX;
  token->kind = kind;
  return LST_AB_LexcalTokenStringFromStreamAlloc(token, s, start, len);
}

ERRCODE LST_AB_LexcalBinaryGet(ltoken *token, LST_AB_ScanState *s)
{
  if (!s->binaryList) return LST_AB_E_NOBINARY;
  LST_AB_Binary b;
  ERRCODE rc = s->firstBinary ? MV_ListGetFirst(s->binaryList, &b, nullptr)
                              : MV_ListGetNext(s->binaryList, &b, nullptr);
  if (rc == MV_LIST_EEND) return LST_AB_E_NOBINARY;
  if (rc) return rc;
  s->firstBinary = 0;
  token->kind = LST_AB_TOK_BINARY;
  token->value.ptr = b.address;
  token->valueKind = b.kind;
  token->length = b.length;
  return 0;
}

ERRCODE LST_AB_LexicalNextTokenGet(ltoken *token, LST_AB_ScanState *s)
{
  if (!token) {
    WriteErrLog(LST_LOG_POSITION, 1, "LST_AB_LexicalNextTokenGet: aTokenP is NULL");
    return 1;
  }
  if (!s) {
    WriteErrLog(LST_LOG_POSITION, 1, "LST_AB_LexicalNextTokenGet: aStreamP is NULL");
    return 1;
  }
  memset(token, 0, sizeof *token);
  while (s->pos < s->length) {
    U32 c = cls(s, s->pos);
    if (c != CL_CONTROL && c != CL_SPACE && c != CL_NEWLINE) break;
    s->pos++;
  }
  if (s->pos >= s->length) return 0;         /* end token */
  const U32 start = s->pos;
  ERRCODE rc = 0;
  switch (cls(s, s->pos)) {
  case CL_NUL:
    return 0;
  case CL_NAME:
    rc = s->insideBrackets ? LST_AB_LexcalQualifierGet(token, s)
                           : LST_AB_LexcalIdentifierGet(token, s);
    break;
  case CL_QUOTE:
    rc = LST_AB_LexcalStringGet(token, s);
    break;
  case CL_HASH:
    rc = LST_AB_LexcalEnumDigitGet(token, s);
    break;
  case CL_LBRACKET: token->kind = LST_AB_TOK_LBRACKET; s->insideBrackets = 1; s->pos++; break;
  case CL_LPAREN:   token->kind = LST_AB_TOK_LPAREN;   s->insideBrackets = 1; s->pos++; break;
  case CL_RBRACKET: token->kind = LST_AB_TOK_RBRACKET; s->insideBrackets = 0; s->pos++; break;
  case CL_RPAREN:   token->kind = LST_AB_TOK_RPAREN;   s->insideBrackets = 0; s->pos++; break;
  case CL_OPERATOR:
    rc = LST_AB_LexcalInfixGet(token, s);
    break;
  case CL_ESCAPE:
    if (s->pos + 1 >= s->length || s->text[s->pos + 1] != 'b') {
      rc = LST_AB_E_SYNTAX;
    } else {
      s->pos += 2;
      rc = LST_AB_LexcalBinaryGet(token, s);
    }
    break;
  default:                                   /* a digit or a point */
    rc = LST_AB_E_SYNTAX;
    break;
  }
  if (rc) {
    s->pos = start;
    if (rc != LST_AB_E_SYNTAX && rc != LST_AB_E_NOBINARY)
      WriteErrLog(LST_LOG_POSITION, rc, "LST_AB_LexicalNextTokenGet: token");
    return rc;
  }
  token->position = start;
  return 0;
}

/* ---- the lexical context ---- */

ERRCODE LST_AB_LexicalContextCreate(LST_AB_LexicalContext **ctx, U32 trace)
{
  if (!ctx) {
    WriteErrLog(LST_LOG_POSITION, 1, "LST_AB_LexicalContextCreate: aLexicalContextHd is NULL");
    return 1;
  }
  LST_AB_LexicalContext *c = (LST_AB_LexicalContext *)calloc(1, sizeof *c);
  if (!c) {
    WriteErrLog(LST_LOG_POSITION, 1, "LST_AB_LexicalContextCreate: calloc");
    return 1;
  }
  ERRCODE rc = MV_ListCreate(&c->stringList, sizeof(char *), sizeof(U32), MV_LIST_PLAIN,
                             nullptr, nullptr);
  if (!rc)
    rc = MV_ListCreate(&c->binaryList, sizeof(LST_AB_Binary), 0, MV_LIST_PLAIN, nullptr,
                       nullptr);
  if (rc) {
    WriteErrLog(LST_LOG_POSITION, rc, "LST_AB_LexicalContextCreate: MV_ListCreate");
    if (c->stringList) MV_ListDestroy(&c->stringList);
    free(c);
    return rc;
  }
  c->trace = trace;
  *ctx = c;
  return 0;
}

ERRCODE LST_AB_LexicalContextBinaryAdd(LST_AB_LexicalContext *ctx, U32 kind,
                                       const void *address, U32 length)
{
  if (!address) {
    WriteErrLog(LST_LOG_POSITION, 1, "LST_AB_LexicalContextBinaryAdd: aBinaryAddress is NULL");
    return 1;
  }
  if (!ctx || !ctx->binaryList) {
    WriteErrLog(LST_LOG_POSITION, 1, "LST_AB_LexicalContextBinaryAdd: no context");
    return 1;
  }
  if (length == 0) {
    WriteErrLog(LST_LOG_POSITION, 1, "LST_AB_LexicalContextBinaryAdd: length is 0");
    return 1;
  }
  LST_AB_Binary b;
  memset(&b, 0, sizeof b);
  b.kind = kind;
  b.length = length;
  b.address = malloc(length);
  if (!b.address) {
    WriteErrLog(LST_LOG_POSITION, 1, "LST_AB_LexicalContextBinaryAdd: malloc");
    return 1;
  }
  memcpy(b.address, address, length);
  ERRCODE rc = MV_ListAddLast(ctx->binaryList, &b, nullptr);
  if (rc) {
    free(b.address);
    WriteErrLog(LST_LOG_POSITION, rc, "LST_AB_LexicalContextBinaryAdd: MV_ListAddLast");
  }
  return rc;
}

namespace {

void free_strings(HLIST strings)
{
  if (!strings) return;
  char *p;
  for (ERRCODE rc = MV_ListGetFirst(strings, &p, nullptr); rc == 0;
       rc = MV_ListGetNext(strings, &p, nullptr))
    free(p);
  MV_ListDeleteAll(strings);
}

void free_tokens(HLIST *tokens)
{
  if (!*tokens) return;
  ltoken *t;
  for (ERRCODE rc = MV_ListGetFirst(*tokens, &t, nullptr); rc == 0;
       rc = MV_ListGetNext(*tokens, &t, nullptr))
    free(t);
  MV_ListDestroy(tokens);
}

}  // namespace

ERRCODE LST_AB_LexicalTokenListBuild(LST_AB_LexicalContext *ctx, const char *text)
{
  if (!text || !ctx || ctx->text) return 1;
  size_t len = strlen(text);
  if (len > 0xFFFFFFF0u) return 1;
  char *copy = (char *)malloc(len + 1);
  if (!copy) return 1;
  memcpy(copy, text, len + 1);
  HLIST tokens = nullptr;
  ERRCODE rc = MV_ListCreate(&tokens, sizeof(ltoken *), 0, MV_LIST_PLAIN, nullptr, nullptr);
  if (rc) {
    free(copy);
    return rc;
  }
  LST_AB_ScanState s;
  memset(&s, 0, sizeof s);
  s.text = copy;
  s.length = (U32)len;
  s.stringList = ctx->stringList;
  s.binaryList = ctx->binaryList;
  s.firstBinary = 1;
  for (;;) {
    ltoken *t = (ltoken *)calloc(1, sizeof *t);
    if (!t) {
      rc = 1;
      break;
    }
    rc = LST_AB_LexicalNextTokenGet(t, &s);
    if (rc || t->kind == LST_AB_TOK_END) {
      free(t);
      break;
    }
    rc = MV_ListAddLast(tokens, &t, nullptr);
    if (rc) {
      free(t);
      break;
    }
  }
  if (!rc) {
    ctx->tokenList = tokens;
    ctx->text = copy;
    ctx->textLength = (U32)len;
    return 0;
  }
  free_strings(ctx->stringList);
  free_tokens(&tokens);
  ctx->text = copy;
  ctx->textLength = (U32)len;
  LST_AB_LexicalContextSyntaxError(ctx, s.pos);
  ctx->text = nullptr;
  ctx->textLength = 0;
  free(copy);
  return rc;
}

ERRCODE LST_AB_LexicalContextDestroy(LST_AB_LexicalContext **ctx)
{
  if (!ctx || !*ctx) return 0;
  LST_AB_LexicalContext *c = *ctx;
  free_tokens(&c->tokenList);
  free_strings(c->stringList);
  if (c->stringList) MV_ListDestroy(&c->stringList);
  if (c->binaryList) {
    LST_AB_Binary b;
    for (ERRCODE rc = MV_ListGetFirst(c->binaryList, &b, nullptr); rc == 0;
         rc = MV_ListGetNext(c->binaryList, &b, nullptr))
      free(b.address);
    MV_ListDestroy(&c->binaryList);
  }
  free(c->text);
  free(c);
  *ctx = nullptr;
  return 0;
}

ERRCODE LST_AB_LexicalContextSyntaxError(LST_AB_LexicalContext *ctx, U32 position)
{
  if (!ctx || !ctx->text || !ctx->trace || position > ctx->textLength) return 0;
  char excerpt[61];
  if (ctx->textLength - position < 2) {
    U32 n = ctx->textLength < 60 ? ctx->textLength : 60;
    memcpy(excerpt, ctx->text, n);
    excerpt[n] = 0;
    DumpErrLog(LST_LOG_POSITION, "Syntax error: unexpected end of stream\n\n%s", excerpt);
  } else {
    U32 n = ctx->textLength - position;
    if (n > 60) n = 60;
    memcpy(excerpt, ctx->text + position, n);
    excerpt[n] = 0;
    DumpErrLog(LST_LOG_POSITION, "Syntax error:\n\n%s", excerpt);
  }
  return 0;
}
