/* Parser of the address-book condition language. Every step remembers the
** token index where it began and goes back there when it fails, so the
** caller can try another form. */
#include "oviapi38cond.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "morvane/errlog.h"
#include "lstcodes.h"
#include "lstkeys.h"

namespace {

/* Field numbers by identifier: no qualifier #1, #2, home, business. */
struct FieldName {
  const char *name;
  U16 plain1, plain2, home, business;
};
const FieldName kFields[] = {   /* sorted by name */
  {"ALIASNAME", LST_AB_FIELD_ALIASNAME, 0, 0, 0},
  {"CITY", 0, 0, LST_AB_FIELD_HOMECITY, LST_AB_FIELD_BUSCITY},
  {"COMPANY", LST_AB_FIELD_COMPANY, 0, 0, 0},
  {"COUNTRY", 0, 0, LST_AB_FIELD_HOMECOUNTRY, LST_AB_FIELD_BUSCOUNTRY},
  {"FIRSTNAME", LST_AB_FIELD_FIRSTNAME, 0, 0, 0},
  {"LASTNAME", LST_AB_FIELD_LASTNAME, 0, 0, 0},
  {"STATE", 0, 0, LST_AB_FIELD_HOMESTATE, LST_AB_FIELD_BUSSTATE},
  {"USER", LST_AB_FIELD_USER1, LST_AB_FIELD_USER2, 0, 0},
};
const char kQualHome[] = "QUAL_ADDRESS_HOME";
const char kQualBusiness[] = "QUAL_ADDRESS_BUSINESS";

const char *tok_text(const ltoken *t) { return t ? (const char *)t->value.ptr : ""; }

/* Kind of the token at the current index, 0 at the end. */
U16 cur(const LST_AB_SyntaxContext *c) { return c->current ? c->current->kind : 0; }

}  // namespace

/* ---- syntax context ---- */

ERRCODE LST_AB_SyntaxBuildSyntaxContext(LST_AB_SyntaxContext **sctx, LST_AB_LexicalContext *ctx)
{
  if (!sctx || !ctx) return LST_AB_E_NOSYNTAXCTX;
  if (!ctx->tokenList) return LST_AB_E_NOTOKENS;
  U32 n = 0;
  MV_ListGetElemNum(ctx->tokenList, &n);
  if (n > 0xFFFEu) return LST_AB_E_SYNTAXALLOC;
  LST_AB_SyntaxContext *c = (LST_AB_SyntaxContext *)calloc(1, sizeof *c);
  if (!c) return LST_AB_E_SYNTAXALLOC;
  c->tokens = (ltoken **)calloc((size_t)n + 1, sizeof(ltoken *));
  if (!c->tokens) {
    free(c);
    return LST_AB_E_SYNTAXALLOC;
  }
  U32 i = 0;
  ltoken *t;
  for (ERRCODE rc = MV_ListGetFirst(ctx->tokenList, &t, nullptr); rc == 0 && i < n;
       rc = MV_ListGetNext(ctx->tokenList, &t, nullptr))
    c->tokens[i++] = t;
  c->lex = ctx;
  c->count = (U16)i;
  c->index = 0;
  c->current = c->tokens[0];
  *sctx = c;
  return 0;
}

ERRCODE LST_AB_SyntaxDestroySyntaxContext(LST_AB_SyntaxContext **sctx)
{
  if (!sctx || !*sctx) return LST_AB_E_NOSYNTAXCTX;
  free((*sctx)->tokens);
  free(*sctx);
  *sctx = nullptr;
  return 0;
}

int LST_AB_SyntaxContextEmpty(const LST_AB_SyntaxContext *c) { return c->index >= c->count; }
U16 LST_AB_SyntaxContextCurrentId(const LST_AB_SyntaxContext *c) { return cur(c); }
U16 LST_AB_SyntaxContextPos(const LST_AB_SyntaxContext *c) { return c->index; }

U16 LST_AB_SyntaxContextIncId(LST_AB_SyntaxContext *c)
{
  if (c->index < c->count) c->index++;
  c->current = c->tokens[c->index];
  return cur(c);
}

U16 LST_AB_SyntaxContextIndexId(LST_AB_SyntaxContext *c, U16 index)
{
  c->index = index <= c->count ? index : c->count;
  c->current = c->tokens[c->index];
  return cur(c);
}

U16 LST_AB_SyntaxInfixToCondType(const char *text)
{
  static const char *const ops[] = {"~", "==", "<>", ">", "<", ">=", "<="};
  if (!text) return LST_AB_OP_NONE;
  for (U16 i = 0; i < 7; i++)
    if (strcmp(text, ops[i]) == 0) return (U16)(i + 1);
  return LST_AB_OP_NONE;
}

/* ---- field names ---- */

ERRCODE AB_IdentifierConvertToLST_ABFieldID(U16 *fieldId, const ltoken *identifier,
                                            const ltoken *const *qualifiers, U32 count,
                                            const ltoken *enumToken)
{
  if (!fieldId || !identifier || !identifier->value.ptr) return 1;
  const char *name = tok_text(identifier);
  int lo = 0, hi = (int)(sizeof kFields / sizeof kFields[0]) - 1, at = -1;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    S32 r = ls_ci_strcmp(name, kFields[mid].name);
    if (r == 0) {
      at = mid;
      break;
    }
    if (r < 0) hi = mid - 1;
    else lo = mid + 1;
  }
  if (at < 0) return LST_AB_E_UNKNOWNFIELD;
  const FieldName &f = kFields[at];
  const bool addressed = f.home != 0;
  int state = 0;
  for (U32 i = 0; addressed && i < count; i++) {
    const char *q = tok_text(qualifiers[i]);
    if (ls_ci_strcmp(q, kQualHome) == 0) state = 1;
    else if (ls_ci_strcmp(q, kQualBusiness) == 0) state = 2;
  }
  U32 number = enumToken ? enumToken->value.number : 1;
  U16 id = 0;
  if (number == 1) id = state == 0 ? f.plain1 : state == 1 ? f.home : f.business;
  else if (number == 2) id = state == 0 ? f.plain2 : 0;
  *fieldId = id;
  return 0;
}

/* ---- grammar ---- */

ERRCODE LST_AB_SyntaxIdentifierGet(xFieldId *out, LST_AB_SyntaxContext *c)
{
  const U16 start = c->index;
  if (cur(c) != LST_AB_TOK_IDENTIFIER) return LST_AB_E_SYNTAX;
  const ltoken *ident = c->current;
  const ltoken *quals[LST_AB_MAX_QUALIFIERS];
  U32 nq = 0;
  const ltoken *en = nullptr;
  U16 k = LST_AB_SyntaxContextIncId(c);
  if (k == LST_AB_TOK_LBRACKET) {
    for (k = LST_AB_SyntaxContextIncId(c); k == LST_AB_TOK_QUALIFIER;
         k = LST_AB_SyntaxContextIncId(c)) {
      if (nq == LST_AB_MAX_QUALIFIERS) {
        LST_AB_SyntaxContextIndexId(c, start);
        return LST_AB_E_SYNTAX;
      }
      quals[nq++] = c->current;
    }
    if (k != LST_AB_TOK_RBRACKET) {
      LST_AB_SyntaxContextIndexId(c, start);
      return LST_AB_E_SYNTAX;
    }
    k = LST_AB_SyntaxContextIncId(c);
  }
  if (k == LST_AB_TOK_ENUM) {
    en = c->current;
    LST_AB_SyntaxContextIncId(c);
  }
  U16 field = 0;
  if (AB_IdentifierConvertToLST_ABFieldID(&field, ident, quals, nq, en) != 0) {
    LST_AB_SyntaxContextIndexId(c, start);
    return LST_AB_E_SYNTAX;
  }
  if (c->lex && c->lex->trace) {
    char num[16] = "";
    if (en) snprintf(num, sizeof num, "%d", (int)en->value.number);
    DumpErrLog(LST_LOG,
               "Find Identifier:\n\t\tName      = %s\n\t\tQual      = %s %s %s %s\n\t\tEnum      = %s",
               tok_text(ident), nq > 0 ? tok_text(quals[0]) : "",
               nq > 1 ? tok_text(quals[1]) : "", nq > 2 ? tok_text(quals[2]) : "",
               nq > 3 ? "..." : "", num);
  }
  if (out) {
    memset(out, 0, sizeof *out);
    out->FieldId = field;
  }
  return 0;
}

static void value_from(FieldVal *v, const ltoken *t)
{
  v->ValueKind = t->valueKind;
  v->Value = t->value.ptr;
  v->Length = t->length;
  v->Prefix = t->prefix;
}

ERRCODE LST_AB_SyntaxConditionGet(Condition *out, LST_AB_SyntaxContext *c)
{
  const U16 start = c->index;
  Condition cond;
  memset(&cond, 0, sizeof cond);
  xFieldId left;
  if (LST_AB_SyntaxIdentifierGet(&left, c) == 0) {
    cond.FieldId = left.FieldId;
    U16 k = cur(c);
    if (k == LST_AB_TOK_INFIX) {
      cond.Operator = LST_AB_SyntaxInfixToCondType(tok_text(c->current));
      k = LST_AB_SyntaxContextIncId(c);
      xFieldId right;
      if (k == LST_AB_TOK_STRING || k == LST_AB_TOK_BINARY) {
        value_from(&cond.Right, c->current);
        LST_AB_SyntaxContextIncId(c);
      } else if (LST_AB_SyntaxIdentifierGet(&right, c) == 0) {
        cond.Right.Field = right;
      } else {
        LST_AB_SyntaxContextIndexId(c, start);
        return LST_AB_E_SYNTAX;
      }
    } else if (k == LST_AB_TOK_AND || k == LST_AB_TOK_END) {
      cond.Lone = 1;
    } else {
      LST_AB_SyntaxContextIndexId(c, start);
      return LST_AB_E_SYNTAX;
    }
  } else if (cur(c) == LST_AB_TOK_INFIX && strcmp(tok_text(c->current), "~") == 0) {
    LST_AB_SyntaxContextIncId(c);
    if (LST_AB_SyntaxIdentifierGet(&left, c) != 0) {
      LST_AB_SyntaxContextIndexId(c, start);
      return LST_AB_E_SYNTAX;
    }
    cond.FieldId = left.FieldId;
    cond.Operator = LST_AB_OP_TILDE;
    cond.Negate = 1;
  } else {
    return LST_AB_E_SYNTAX;
  }
  if (out) *out = cond;
  return 0;
}

ERRCODE LST_AB_SyntaxAssignGet(FieldVal *out, LST_AB_SyntaxContext *c)
{
  const U16 start = c->index;
  xFieldId field;
  if (LST_AB_SyntaxIdentifierGet(&field, c) != 0) return LST_AB_E_SYNTAX;
  U16 k = cur(c);
  if (k == LST_AB_TOK_ASSIGN) k = LST_AB_SyntaxContextIncId(c);
  else k = 0;
  if (k != LST_AB_TOK_STRING && k != LST_AB_TOK_BINARY) {
    LST_AB_SyntaxContextIndexId(c, start);
    return LST_AB_E_SYNTAX;
  }
  FieldVal v;
  memset(&v, 0, sizeof v);
  v.Field = field;
  value_from(&v, c->current);
  if (c->lex && c->lex->trace) {
    if (k == LST_AB_TOK_STRING) DumpErrLog(LST_LOG, "Find Value: %s", tok_text(c->current));
    else DumpErrLog(LST_LOG, "Find Value: Binary");
  }
  LST_AB_SyntaxContextIncId(c);
  if (out) *out = v;
  return 0;
}

ERRCODE LST_AB_SyntaxLogicalANDGet(void *, LST_AB_SyntaxContext *c)
{
  if (cur(c) != LST_AB_TOK_AND) return LST_AB_E_SYNTAX;
  LST_AB_SyntaxContextIncId(c);
  return 0;
}

/* ---- list builders ---- */

namespace {

enum ListForm { FORM_CONDITION, FORM_ASSIGN, FORM_IDENTIFIER };

ERRCODE parse_into(HLIST list, LST_AB_SyntaxContext *c, ListForm form)
{
  bool first = true;
  while (!LST_AB_SyntaxContextEmpty(c)) {
    ERRCODE rc = 0;
    if (form == FORM_CONDITION) {
      if (!first) {
        rc = LST_AB_SyntaxLogicalANDGet(nullptr, c);
        if (rc) return rc;
        if (LST_AB_SyntaxContextEmpty(c)) break;   /* a trailing "&&" */
      }
      Condition cond;
      rc = LST_AB_SyntaxConditionGet(&cond, c);
      if (!rc) rc = MV_ListAddLast(list, &cond, nullptr);
    } else if (form == FORM_ASSIGN) {
      FieldVal v;
      rc = LST_AB_SyntaxAssignGet(&v, c);
      if (!rc) rc = MV_ListAddLast(list, &v, nullptr);
    } else {
      xFieldId f;
      rc = LST_AB_SyntaxIdentifierGet(&f, c);
      if (!rc) rc = MV_ListAddLast(list, &f, nullptr);
    }
    if (rc) return rc;
    first = false;
  }
  return 0;
}

ERRCODE build(HLIST *out, LST_AB_LexicalContext *ctx, ListForm form, U32 size, const char *name)
{
  char text[96];
  LST_AB_SyntaxContext *c = nullptr;
  ERRCODE rc = LST_AB_SyntaxBuildSyntaxContext(&c, ctx);
  if (rc) {
    snprintf(text, sizeof text, "%s: LST_AB_SyntaxBuildSyntaxContext", name);
    WriteErrLog(LST_LOG_POSITION, rc, text);
    return rc;
  }
  HLIST list = nullptr;
  rc = MV_ListCreate(&list, size, 0, MV_LIST_PLAIN, nullptr, nullptr);
  if (rc) {
    snprintf(text, sizeof text, "%s: MV_ListCreate", name);
    WriteErrLog(LST_LOG_POSITION, rc, text);
  } else {
    rc = parse_into(list, c, form);
    if (rc) {
      if (rc != LST_AB_E_SYNTAX) {
        snprintf(text, sizeof text, "%s: MV_ListAddLast", name);
        WriteErrLog(LST_LOG_POSITION, rc, text);
      }
      LST_AB_LexicalContextSyntaxError(ctx, c->current ? c->current->position : ctx->textLength);
      MV_ListDestroy(&list);
    }
  }
  ERRCODE drc = LST_AB_SyntaxDestroySyntaxContext(&c);
  if (drc) {
    snprintf(text, sizeof text, "%s: LST_AB_SyntaxDestroySyntaxContext", name);
    WriteErrLog(LST_LOG_POSITION, drc, text);
    if (!rc) rc = drc;
  }
  if (rc) {
    if (list) MV_ListDestroy(&list);
    return rc;
  }
  if (out) *out = list;
  else MV_ListDestroy(&list);
  return 0;
}

}  // namespace

ERRCODE LST_AB_SyntaxConditionListBuild(HLIST *list, LST_AB_LexicalContext *ctx)
{
  return build(list, ctx, FORM_CONDITION, sizeof(Condition), "LST_AB_SyntaxConditionListBuild");
}

ERRCODE LST_AB_SyntaxAssignListBuild(HLIST *list, LST_AB_LexicalContext *ctx)
{
  return build(list, ctx, FORM_ASSIGN, sizeof(FieldVal), "LST_AB_SyntaxAssignListBuild");
}

ERRCODE LST_AB_SyntaxIdentifierListBuild(HLIST *list, LST_AB_LexicalContext *ctx)
{
  return build(list, ctx, FORM_IDENTIFIER, sizeof(xFieldId), "LST_AB_SyntaxIdentifierListBuild");
}
